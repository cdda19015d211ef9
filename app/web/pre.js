// The page's side of the game, run before the game's loader: the command line, the saved
// store's folder kept in the browser's storage, sound that starts on the first touch, the
// page's own frame timing, and readable messages instead of a blank page when something is
// missing. The page (shell.html) gives the canvas and the message elements.
'use strict';

(function () {
  const saveDir = '/save'; // the --save-dir below
  Module['arguments'] = Module['arguments'] || ['--data', '/data', '--save-dir', saveDir];

  // ---- messages --------------------------------------------------------------------
  // The first problem stays on screen: what follows from it would only hide the cause.
  let messageShown = false;
  const recentErrors = [];
  function showMessage(title, detail) {
    if (messageShown) return;
    messageShown = true;
    const box = document.getElementById('message');
    if (!box) return;
    box.querySelector('h1').textContent = title;
    box.querySelector('p').textContent = detail || '';
    box.querySelector('pre').textContent = recentErrors.join('\n');
    document.getElementById('loading').hidden = true;
    box.hidden = false;
  }
  function showNotice(text) {
    const notice = document.getElementById('notice');
    if (!notice) return;
    notice.textContent = text;
    notice.hidden = !text;
  }
  Module['starlanceShowMessage'] = showMessage;

  Module['printErr'] = function (text) {
    console.warn(text);
    recentErrors.push(text);
    if (recentErrors.length > 8) recentErrors.shift();
  };
  Module['setStatus'] = function (text) {
    const status = document.getElementById('status');
    if (status && text) status.textContent = text;
  };
  Module['onAbort'] = function (what) {
    showMessage('The game stopped', 'Something went wrong inside the game (' + what + '). Reload the page to play again.');
  };
  Module['starlanceEnded'] = function (code) {
    if (code === 0) {
      showMessage('The game has ended', 'Reload the page to play again.');
    } else {
      showMessage('The game could not start', 'The lines below say why.');
    }
  };
  window.addEventListener('error', function (event) {
    showMessage('The game stopped', String(event.message || event.error || 'a script error'));
  });
  if (typeof WebAssembly !== 'object') {
    showMessage('This browser cannot run the game', 'It has no WebAssembly. Try a current Chrome, Firefox or Safari.');
  }
  if (Module['canvas']) {
    Module['canvas'].addEventListener('webglcontextlost', function (event) {
      event.preventDefault();
      showMessage('The game lost its drawing surface', 'The browser took the graphics away. Reload the page to play again.');
    });
  }

  // ---- saved store -----------------------------------------------------------------
  // The game reads the store from the in-memory file system; the browser's IndexedDB keeps
  // it between visits. Before the game starts its files are copied in; after each save
  // (Flush from the game) they are copied out.
  const storage = {
    refusal: '',          // why nothing is kept (read by the game before it opens the store)
    heldElsewhere: false, // another tab of the game holds the save
    flushing: false,
    pending: false,
    flushes: 0,           // copies finished, for the browser test
    lastError: '',
    flush: function () {
      // A tab that does not own the save never writes it back: it would put back its own
      // older copy and drop what the owning tab saved since.
      if (storage.refusal || storage.heldElsewhere) return;
      if (storage.flushing) {
        storage.pending = true;
        return;
      }
      storage.flushing = true;
      FS.syncfs(false, function (error) {
        storage.flushing = false;
        storage.flushes++;
        if (error) {
          storage.lastError = String(error.message || error.name || error);
          console.error('Saving to the browser failed: ' + storage.lastError);
          showNotice('Progress could not be saved: the browser\u2019s storage is full or refused.');
        } else if (storage.lastError) {
          storage.lastError = '';
          showNotice('');
        }
        if (storage.pending) {
          storage.pending = false;
          storage.flush();
        }
      });
    },
    idle: function () {
      return !storage.flushing && !storage.pending;
    },
  };
  Module['starlanceStorage'] = storage;

  // Holds the game back until `settle` is called once.
  function holdStart(id) {
    let held = true;
    addRunDependency(id);
    return function settle() {
      if (!held) return;
      held = false;
      removeRunDependency(id);
    };
  }

  function loadSaveFolder() {
    FS.mkdir(saveDir);
    let database = null;
    try {
      database = window.indexedDB;
    } catch (e) {
      // Some browsers throw here when storage is off for the site.
    }
    if (!database) {
      storage.refusal = 'this browser keeps no data for the page';
      return;
    }
    FS.mount(IDBFS, {}, saveDir);
    const settle = holdStart('starlance-save');
    // A browser that never answers (some private modes) must not keep the game from starting.
    const timer = setTimeout(function () {
      storage.refusal = 'the browser does not answer for its storage';
      settle();
    }, 5000);
    FS.syncfs(true, function (error) {
      clearTimeout(timer);
      if (error) {
        console.warn('Reading the saved game from the browser failed: ' + (error.message || error));
        storage.refusal = 'the browser refuses to keep data for the page';
      }
      settle();
    });
  }

  // One tab of the game saves; a second one reads the save and keeps its changes to
  // itself, so that neither overwrites the other's progress. Without Web Locks (a page
  // served over plain http to another machine) a second tab goes unnoticed.
  function takeSaveLock() {
    if (!navigator.locks || !navigator.locks.request) return;
    const settle = holdStart('starlance-lock');
    navigator.locks
      .request('starlance-save', { ifAvailable: true }, function (lock) {
        storage.heldElsewhere = !lock;
        settle();
        // Held for as long as the page lives.
        return lock ? new Promise(function () {}) : undefined;
      })
      .catch(function (error) {
        console.warn('No lock on the saved game: ' + error);
        settle();
      });
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], [loadSaveFolder, takeSaveLock]);

  // The game's scene tree and the saved files, for a look from the page's console and for
  // the browser test.
  Module['starlanceDump'] = function () {
    return JSON.parse(UTF8ToString(Module['_starlance_dump_json']()));
  };
  Module['starlanceSaveFiles'] = function () {
    const files = {};
    for (const name of FS.readdir(saveDir)) {
      const path = saveDir + '/' + name;
      if (FS.isFile(FS.stat(path).mode)) files[name] = FS.readFile(path);
    }
    return files;
  };

  // ---- sound -----------------------------------------------------------------------
  // Browsers keep sound off until the player touches the page; the audio contexts the
  // game makes are resumed on every touch, click or key until they run. A hidden page
  // is silent, and sound comes back with it.
  const contexts = [];
  const NativeContext = window.AudioContext || window.webkitAudioContext;
  if (NativeContext) {
    const TrackedContext = function (options) {
      const context = new NativeContext(options);
      contexts.push(context);
      return context;
    };
    TrackedContext.prototype = NativeContext.prototype;
    window.AudioContext = TrackedContext;
    if (window.webkitAudioContext) window.webkitAudioContext = TrackedContext;
  }
  function resumeSound() {
    if (document.hidden) return;
    for (const context of contexts) {
      if (context.state === 'suspended') {
        context.resume().catch(function () {
          // Still blocked: the next touch tries again.
        });
      }
    }
  }
  for (const type of ['pointerup', 'touchend', 'click', 'keydown']) {
    window.addEventListener(type, resumeSound, true);
  }
  document.addEventListener('visibilitychange', function () {
    for (const context of contexts) {
      if (document.hidden && context.state === 'running') context.suspend();
    }
    resumeSound();
  });
  Module['starlanceSound'] = function () {
    return contexts.map(function (context) {
      return context.state;
    });
  };

  // ---- frame timing ----------------------------------------------------------------
  // Every frame the game runs comes through requestAnimationFrame: the time between two
  // frames and the time the game's frame took, in milliseconds, in two rings.
  const ringSize = 4096;
  const timing = {
    frames: 0,
    firstFrameAt: 0,
    intervals: new Float64Array(ringSize),
    work: new Float64Array(ringSize),
    lastStart: 0,
  };
  Module['starlanceTiming'] = timing;
  const nativeFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = function (callback) {
    return nativeFrame(function (now) {
      const start = performance.now();
      callback(now);
      const end = performance.now();
      const slot = timing.frames % ringSize;
      timing.intervals[slot] = timing.lastStart ? start - timing.lastStart : 0;
      timing.work[slot] = end - start;
      timing.lastStart = start;
      if (timing.frames === 0) {
        timing.firstFrameAt = end;
        const loading = document.getElementById('loading');
        if (loading) loading.hidden = true;
      }
      timing.frames++;
    });
  };
})();
