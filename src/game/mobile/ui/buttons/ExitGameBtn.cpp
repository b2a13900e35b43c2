/*
 * Supplies the exit picture to WindowControl, centring offsets cut to whole units.
 */
#include "mobile/ui/buttons/ExitGameBtn.h"

ExitGameBtn::ExitGameBtn() : WindowControl("ExitGameGraphics", true) {}
