/*
 * Passes a rumble to the page as a duration alone, so strength only decides whether it happens.
 */
#include "platform/web/WebRumble.h"

#include "platform/web/BrowserCalls.h"

namespace brivex {

void WebRumble::Rumble(float strength, int milliseconds) {
    if (strength > 0 && milliseconds > 0) brivex_web_vibrate(milliseconds);
}

} // namespace brivex
