#include "intro/OpenHyperlinks.h"

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/services/WebBrowser.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLinkHandler.h"

namespace brivex {

void OpenHyperlinks::Awake() {
    _text = gameObject().GetComponent<Text>();
    // The label takes taps from now on, so they reach the link finder rather than the panel.
    if (_text.Get()) _text->raycastTarget = true;
    TextLinkHandler* links = gameObject().GetComponent<TextLinkHandler>();
    if (!links) links = gameObject().AddComponent<TextLinkHandler>();
    links->onLinkClicked.AddListener([&world = world()](const std::string& url) {
        if (!WebBrowser::Of(world).OpenUrl(url)) Log::Warning("cannot open the link " + url);
    });
}

} // namespace brivex
