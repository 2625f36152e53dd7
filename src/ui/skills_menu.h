#pragma once
// The skills menu: an item panel (WidgetItems with ID "skills") whose two
// group buttons show the active skill ("DOWN+FWD") or the passive ones, one
// SkillItem cell per skill of that slot; a press on a cell equips or unequips it.
#include <string>
#include <utility>

#include "engine/handle.h"
#include "engine/value.h"
#include "engine/world.h"
#include "ui/buttons.h"

namespace game {

class Character;
class WidgetItems;

class SkillItem : public Button {
    SURVIVOR_KIND(SkillItem, Button)
public:
    eng::Value skill;  // its row of the skill table
    std::string slot;
    bool skillSelected = false;  // equipped on the player

    void onCreate() override;
    void onDrawLate() override;
    std::string_view uiText() const override { return skill.get("ID").str(); }
};

// Equips the cell's skill, or unequips it when the player has it.
void SkillItemClicked(UiElement& cell);
// A group button: refills the skills panel with its slot family.
void SkillGroupClicked(UiElement& groupButton);
// Opens the skills menu, or hides the one that is open.
void MenuShowSkills();
// Opens the skills panel for the character (nothing while one exists).
void WidgetShowSkillSelect(eng::Handle hookTo, Character* c);
void WidgetShowSkills(WidgetItems& panel, const std::string& slot);
// The counts of every skills panel and the marks of every skill cell.
void SkillItemsUpdate(const Character* c);
// A group button of kind T on the panel (a vertical list, the action as both
// its callback and its select action); null when the panel is gone.
template <class T>
T* WidgetGroupButtonAdd(eng::Handle panel, const std::string& id, const std::string& title, const eng::Value& value,
                        UiElement::Action action);
// The open skills panel, or null.
WidgetItems* WidgetSkillsCurrent();

// ---- the template's body ----

// The panel's position and its list of group buttons, for the template.
bool WidgetGroupButtonPlace(eng::Handle panel, double& x, double& y);
void WidgetGroupButtonJoin(eng::Handle panel, Button& b, const std::string& id, const std::string& title,
                           const eng::Value& value, UiElement::Action action);

template <class T>
T* WidgetGroupButtonAdd(eng::Handle panel, const std::string& id, const std::string& title, const eng::Value& value,
                        UiElement::Action action) {
    double x = 0, y = 0;
    if (!WidgetGroupButtonPlace(panel, x, y)) return nullptr;
    T* b = eng::W().create<T>(x, y);
    WidgetGroupButtonJoin(panel, *b, id, title, value, std::move(action));
    return b;
}

}  // namespace game
