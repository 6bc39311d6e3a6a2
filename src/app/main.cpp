// brivex: the game. The automation driver and the launch work plug into GameApp's slots here.
#include "app/GameApp.h"

int main(int argc, char** argv) {
    brivex::GameApp app;
    return app.Main(argc, argv);
}
