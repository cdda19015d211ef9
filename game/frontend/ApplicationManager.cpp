/*
 * Passes Quit straight on to the engine's Application, saving nothing beforehand.
 */
#include "frontend/ApplicationManager.h"

#include "engine/app/Application.h"

SL_REFLECT(ApplicationManager) {
    t.Method("Quit", &ApplicationManager::Quit);
}

void ApplicationManager::Quit() {
    engine::Application::Quit();
}
