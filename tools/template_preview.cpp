// Shows object templates on a plain screen, to look at them without playing up to them:
//   BRIVEX_PREVIEW="HomeLevelUpPanel AlertCostPopup" template_preview --headless --data-dir DIR --script S
// opens the scene "Preview" with each named template under "MainCanvas" (the last one on top).
#include <cstdlib>
#include <sstream>

#include "app/GameApp.h"
#include "app/GameContent.h"
#include "menu/HomeLevelUpPanelController.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiFactory.h"

int main(int argc, char** argv) {
    using namespace brivex;
    GameApp app;
    InstallGameContent(app);
    auto registerGame = app.registerContent;
    app.registerContent = [registerGame](World& world) {
        registerGame(world);
        world.RegisterScene("Preview", [](World& w) {
            GameObject* canvas = ui::CreateCanvas(w, "MainCanvas", 0, 1);
            ui::CreatePanel(*canvas, "Backdrop", UiRect::Fill(), Color::FromHex("#3a6fb0"));
            const char* names = std::getenv("BRIVEX_PREVIEW");
            std::istringstream list(names ? names : "");
            std::string name;
            while (list >> name) {
                const ObjectTemplate* t = TemplateRegistry::Shared().Find(name);
                GameObject* made = t ? t->Instantiate(w, &canvas->transform()) : nullptr;
                // Panels that fill themselves in get sample numbers.
                if (made && name == "HomeLevelUpPanel") made->AddComponent<HomeLevelUpPanelController>()->SetPlayerLevel(4, 5);
            }
        });
    };
    app.firstScene = "Preview";
    return app.Main(argc, argv);
}
