#pragma once
// The track element templates (label "maps_elements"): the endless finish line "map_finish_line"
// and the academy one "academy_map_finish_line". Their collider, on a direct child, passes the
// player's contact to the finish-line behaviour the academy adds, and lets the trash collector
// clear a line the race has left behind.
namespace brivex {

class TemplateRegistry;

class TrackElementTemplates {
public:
    static constexpr const char* LABEL = "maps_elements";
    static void Register(TemplateRegistry& registry);
};

} // namespace brivex
