#pragma once
// Object templates of the academy race: the star and the teacher's change-lane mark (label
// "gameplay_items") and the markers over the teacher.
namespace brivex {

class TemplateRegistry;

void RegisterAcademyTemplates(TemplateRegistry& templates);

} // namespace brivex
