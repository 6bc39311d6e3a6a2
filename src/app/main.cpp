// brivex: the game.
#include "app/GameApp.h"
#include "app/GameContent.h"

// Content goes in before Main runs; Main's result is the exit code.
int main(int argc, char** argv) {
    brivex::GameApp app;
    brivex::InstallGameContent(app);
    return app.Main(argc, argv);
}
