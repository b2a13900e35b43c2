/*
 * Runs the app with the game's entry builder and passes on its exit code.
 */
#include "app/App.h"
#include "app/Entry.h"

int main(int argc, char** argv) {
  return app::runApp(argc, argv, app::buildEntry);
}
