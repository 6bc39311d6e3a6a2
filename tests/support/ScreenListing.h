#pragma once
// Reads what the script verb "layout" writes (one visible UI object a JSON line, in drawing order)
// and judges a screen as a player would read it: no text smaller than 14 px on a 720 px high
// screen (the same share of the height on others), no text running outside its box, no two texts
// over each other. Not read: texts under an opaque picture drawn later (a panel, a dim), fading
// ones, and texts cut by the screen's edge or their scroll view (a card peeking in). A text drawn
// smaller than made (a carousel's side card) is judged at its size when brought to the front.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brivex::test {

struct ListedRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct ListedObject {
    std::string path, kind, text;
    ListedRect rect, view, ink; // view: the screen, cut to the scroll view it is in
    float alpha = 1, rotation = 0, scale = 1;
    int textPx = 0;
};

inline ListedRect Intersect(const ListedRect& a, const ListedRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline bool Holds(const ListedRect& outer, const ListedRect& inner, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

inline ListedRect RectFrom(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
}

inline std::vector<ListedObject> ParseScreen(std::istream& in, float width, float height) {
    std::vector<ListedObject> screen;
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json j = nlohmann::json::parse(line);
        ListedObject o;
        o.path = j.at("path");
        o.kind = j.at("kind");
        o.rect = RectFrom(j.at("rect"));
        o.alpha = j.at("alpha");
        o.rotation = j.value("rotation", 0.0f);
        o.scale = j.value("scale", 1.0f);
        o.view = {0, 0, width, height};
        if (j.contains("clip")) o.view = Intersect(o.view, RectFrom(j.at("clip")));
        if (o.kind == "text") {
            o.text = j.at("text");
            o.textPx = j.at("textPx");
            o.ink = RectFrom(j.at("ink"));
        }
        screen.push_back(std::move(o));
    }
    return screen;
}

inline std::vector<ListedObject> ReadScreen(const std::string& file, float width, float height) {
    std::ifstream in(file);
    return ParseScreen(in, width, height);
}

// What is wrong with a screen of that height, one line a fault.
inline std::vector<std::string> ScreenFaults(const std::vector<ListedObject>& screen, float height) {
    const float scale = height / 720;
    const float smallest = 14 * scale - 0.5f; // the drawn size is rounded to whole pixels
    const float slack = 2 * scale;
    std::vector<const ListedObject*> read;
    for (size_t i = 0; i < screen.size(); ++i) {
        const ListedObject& o = screen[i];
        if (o.kind != "text" || o.alpha < 0.3f || !Holds(o.view, o.ink, slack)) continue;
        const bool covered = std::any_of(screen.begin() + static_cast<long>(i) + 1, screen.end(), [&](const ListedObject& p) {
            return p.kind == "image" && p.alpha >= 0.5f && Holds(Intersect(p.rect, p.view), o.ink, 0);
        });
        if (!covered) read.push_back(&o);
    }
    std::vector<std::string> faults;
    auto named = [](const ListedObject& o) { return o.path + " (\"" + o.text.substr(0, 40) + "\")"; };
    for (const ListedObject* o : read) {
        const float frontPx = static_cast<float>(o->textPx) / std::min(1.0f, o->scale);
        if (frontPx < smallest) faults.push_back(named(*o) + " is " + std::to_string(o->textPx) + " px");
        if (o->rotation == 0 && !Holds(o->rect, o->ink, slack)) faults.push_back(named(*o) + " runs out of its box");
    }
    // Line boxes hold some air above and below the letters: a quarter of a line may touch.
    for (size_t a = 0; a < read.size(); ++a) {
        for (size_t b = a + 1; b < read.size(); ++b) {
            if (read[a]->rotation != 0 || read[b]->rotation != 0) continue;
            const ListedRect both = Intersect(read[a]->ink, read[b]->ink);
            const float air = 0.25f * static_cast<float>(std::min(read[a]->textPx, read[b]->textPx));
            if (both.w > air && both.h > air) faults.push_back(named(*read[a]) + " overlaps " + named(*read[b]));
        }
    }
    return faults;
}

} // namespace brivex::test
