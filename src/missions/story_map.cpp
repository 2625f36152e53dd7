// The story map: the stand at the end of a block, and the strip of block
// tiles it opens, through which the player travels to an unlocked block.
#include <algorithm>
#include <cmath>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "missions/story.h"
#include "view/view.h"

namespace game {

namespace {

namespace d = eng::draw;
namespace in = eng::input;

// Without the misc object the wave is 0, so the pulses and sways built on it stand still at their
// rest values.
double Sin01() { return MiscExists() ? misc().sin01 : 0; }

// Falls back to the first block when there is no controller, so callers can compare tile indices
// without a null test.
int CurrentBlock() {
    const StoryControl* sc = storyControl();
    return sc ? sc->blockIndex : 0;
}

int BiomeColor(const std::string& biome) {
    if (biome == "dungeon") return eng::MakeColor(0x6E, 0x5A, 0x7E);
    if (biome == "snow") return eng::MakeColor(0xD8, 0xEC, 0xF5);
    return eng::MakeColor(0x6F, 0xB8, 0x4E);  // "forest", and any other biome
}

// The biome picture inside a tile of half-size h.
void DrawBiome(const std::string& biome, double x, double y, double h) {
    // The picture reaches 0.85 of the half-size: in a plain tile (h = 60) that is 51, which leaves
    // a 9 pixel border of the tile's own colour.
    d::SetColor(BiomeColor(biome));
    d::RoundRect(x - h * 0.85, y - h * 0.85, x + h * 0.85, y + h * 0.85, h * 0.2);
    if (biome == "dungeon") {
        d::SetColor(eng::MakeColor(0x3B, 0x2F, 0x45));
        // The circle has the same half-width as the rectangle and is centred on its top edge, so
        // the two join into an arched doorway.
        d::Rect(x - h * 0.35, y - h * 0.1, x + h * 0.35, y + h * 0.85);
        d::Circle(x, y - h * 0.1, h * 0.35);
    } else if (biome == "snow") {
        d::SetColor(eng::MakeColor(0x8F, 0xA9, 0xBF));
        d::Triangle(x - h * 0.8, y + h * 0.6, x - h * 0.1, y - h * 0.55, x + h * 0.6, y + h * 0.6);
        d::SetColor(eng::c_white);
        // The cap shares the mountain's peak. Its lower corners lie slightly inside the slopes, so
        // no white spills onto the background.
        d::Triangle(x - h * 0.3, y - h * 0.1, x - h * 0.1, y - h * 0.55, x + h * 0.1, y - h * 0.1);
    } else {
        d::SetColor(eng::MakeColor(0x3E, 0x7A, 0x32));
        // Three trees stand half of h apart and are 0.6 h wide, so neighbours overlap by 0.1 h.
        // The trunks drawn below are a fixed 6 pixels wide and do not grow with the tile.
        for (int i = -1; i <= 1; ++i) {
            const double tx = x + i * h * 0.5;
            d::Triangle(tx - h * 0.3, y + h * 0.45, tx, y - h * 0.5, tx + h * 0.3, y + h * 0.45);
        }
        d::SetColor(eng::MakeColor(0x6B, 0x43, 0x27));
        for (int i = -1; i <= 1; ++i) d::Rect(x + i * h * 0.5 - 3, y + h * 0.45, x + i * h * 0.5 + 3, y + h * 0.7);
    }
}

// The state icons: 0 a completed quest, 1 a town, 2 locked, 3 a boss.
void DrawStateIcon(int icon, double x, double y, double h) {
    // The lower right corner: the current block's marker sits at the upper one.
    const double cx = x + h * 0.55, cy = y + h * 0.55, r = h * 0.38;
    // A black disc 3 pixels wider than the icon goes down first and shows as its rim, which keeps
    // the icon readable on any biome colour.
    d::SetColor(eng::c_black);
    d::Circle(cx, cy, r + 3);
    switch (icon) {
        case 0:
            d::SetColor(eng::MakeColor(0xFF, 0xCC, 0x00));
            d::Circle(cx, cy, r);
            d::SetColor(eng::c_black);
            d::Rect(cx - r * 0.12, cy - r * 0.65, cx + r * 0.12, cy + r * 0.2);
            d::Circle(cx, cy + r * 0.5, r * 0.13);
            break;
        case 1:
            d::SetColor(eng::MakeColor(0xE8, 0xC5, 0x6A));
            d::Circle(cx, cy, r);
            d::SetColor(eng::MakeColor(0xD3, 0x5F, 0x5F));
            d::Triangle(cx - r * 0.7, cy, cx, cy - r * 0.7, cx + r * 0.7, cy);
            d::SetColor(eng::c_white);
            d::Rect(cx - r * 0.5, cy, cx + r * 0.5, cy + r * 0.6);
            break;
        case 2:
            d::SetColor(eng::MakeColor(0x99, 0x99, 0x99));
            d::Circle(cx, cy, r);
            d::SetColor(eng::MakeColor(0x44, 0x44, 0x44));
            // The shackle is an outlined ring. The body is drawn after it and covers its lower
            // part, so the order of these two calls matters.
            d::Circle(cx, cy - r * 0.25, r * 0.4, true);
            d::Rect(cx - r * 0.55, cy - r * 0.15, cx + r * 0.55, cy + r * 0.6);
            break;
        case 3:
            d::SetColor(eng::MakeColor(0xD3, 0x5F, 0x5F));
            d::Circle(cx, cy, r);
            d::SetColor(eng::c_white);
            d::Circle(cx, cy - r * 0.1, r * 0.5);
            d::Rect(cx - r * 0.3, cy + r * 0.2, cx + r * 0.3, cy + r * 0.55);
            d::SetColor(eng::c_black);
            d::Circle(cx - r * 0.2, cy - r * 0.15, r * 0.12);
            d::Circle(cx + r * 0.2, cy - r * 0.15, r * 0.12);
            break;
        default: break;
    }
    // The draw colour is shared state, so white is put back here for whatever draws next.
    d::SetColor(eng::c_white);
}

// The travel prompt: the round action background tinted #88AA00 with the up key over it.
void DrawTravelPrompt(double x, double y, double scale) {
    const double r = 64 * scale;
    d::SetColor(eng::MakeColor(0x88, 0xAA, 0x00));
    d::Circle(x, y, r);
    d::SetColor(eng::c_white);
    // The absolute value makes the arrow swell from its base size in both halves of the wave; it
    // does not shrink below scale.
    const double s = scale + std::abs(0.1 * Sin01());
    const double a = (90 + Sin01() * 2) * M_PI / 180;
    // An arrow pointing along the turn (90 degrees: up).
    const double ux = std::cos(a), uy = -std::sin(a), k = 40 * s;
    // (ux, uy) is the pointing direction, and (-uy, ux) is at right angles to it. At scale 0.5
    // with the wave at 0, k is 20: the tip is 20 above the centre and the other two corners are 14
    // to either side. The shaft then runs 18 down from the centre with a width of 7, inside the
    // disc of radius 32.
    d::Triangle(x + ux * k, y + uy * k, x - uy * k * 0.7, y + ux * k * 0.7, x + uy * k * 0.7, y - ux * k * 0.7);
    d::Line(x, y, x - ux * k * 0.9, y - uy * k * 0.9, 14 * s);
}

// The gorpel marker of the current block: a small pig snout.
void DrawMarker(double x, double y, double scale, double angle) {
    const double r = 18 * scale;
    const double a = angle * M_PI / 180;
    d::SetColor(eng::MakeColor(0x91, 0x6F, 0x8A));
    d::Circle(x, y, r + 2);
    d::SetColor(eng::MakeColor(0xF2, 0xA7, 0xB8));
    d::Circle(x, y, r);
    d::SetColor(eng::MakeColor(0x91, 0x6F, 0x8A));
    // Half the distance between the nostrils, turned by the angle. Screen y grows downwards, hence
    // the minus: at -15 degrees the right nostril sits lower than the left. On a plain tile r is
    // 27, so each nostril is 10.8 from the centre.
    const double ox = std::cos(a) * r * 0.4, oy = -std::sin(a) * r * 0.4;
    d::Circle(x - ox, y - oy, r * 0.2);
    d::Circle(x + ox, y + oy, r * 0.2);
    d::SetColor(eng::c_white);
}

// Sound and text for a locked tile. The map stays open and the selection stays where it is.
void Refuse() {
    PlaySoundAtGain("snd_buzz", 0.3);
    InfoBarShow(_s("info_area_unlock"));
}

// Names the destination after the selection has moved. The player's own block gets no text, as
// there is nowhere to travel. The index must be a valid tile, because it is used unchecked.
void ShowTravelText(const MapWidget& m) {
    if (m.index == CurrentBlock()) return;
    InfoBarShow(_s("label_travel_X", m.blocks[size_t(m.index)]->title), 120);
}

// Travel to the selected tile, or the refusal of a locked one.
void TryTravel(MapWidget& m) {
    // Confirming the block the player is already in does nothing, not even the refusal sound. The
    // map opens with that tile selected, so an immediate confirm has no effect.
    if (m.index == CurrentBlock()) return;
    if (m.blocks[size_t(m.index)]->locked) {
        Refuse();
        return;
    }
    StoryTransitionToBlock(m.index);
}

}  // namespace

// ---- The map stand ----

void Map::onCreate() {
    // The base class runs first, so the values set below are the ones that remain.
    LevelObject::onCreate();
    type = LevelObjectType::StoryMap;
    trigger = 5;
    triggerInput = 3;
    triggerRange = 246;
    depth = 98;
}

// Decides each step whether the stand can be used, opens it on a key press, and unlocks it once
// the zone has been cleared.
void Map::onStep() {
    bool near = false;
    // One player within range is enough. The distance is horizontal, so height makes no
    // difference.
    eng::W().each<Player>([&](Player& p) { near = near || std::abs(p.x - x) <= triggerRange; });
    // An open map keeps its stand engaged, so it never opens a second one.
    canBeTriggered = active && !engaged && near;
    showIcon = canBeTriggered;
    if (canBeTriggered && GameRunning() &&
        (in::KeyPressed(eng::KeyEnter) || in::KeyPressed(eng::KeySpace) || InputPressed(InputKey::Up))) {
        LevelObjectTrigger(*this, nullptr);
        // The Up key that opens the map also confirms a tile in MapWidget::onStep. Dropping the
        // frame's input keeps one press from being read twice.
        eng::input_feed::ClearFrame();
    }
    // A stand placed while enemies stood wakes when none are left; dead ones and loose body parts
    // do not count. The test is skipped once the stand is active, so enemies that appear later do
    // not shut it again.
    if (!active && !engaged) {
        int left = 0;
        eng::W().each<Enemy>([&](Enemy& e) { left += !e.dead && !e.holdings().bodyPart; });
        active = left == 0;
    }
}

void Map::onDraw() {
    const double a = active ? 1 : 0.4;
    d::SetAlpha(a);
    d::SetColor(eng::MakeColor(0x6B, 0x43, 0x27));
    d::Rect(x - 8, ground - 60, x + 8, ground);
    d::SetColor(eng::MakeColor(0xF0, 0xE2, 0xB6));
    d::RoundRect(x - 70, ground - 124, x + 70, ground - 50, 10);
    d::SetColor(eng::MakeColor(0x8A, 0x5A, 0x36));
    d::RoundRect(x - 70, ground - 124, x + 70, ground - 50, 10, true);
    // A dotted road to a red mark.
    d::SetColor(eng::MakeColor(0xD3, 0x5F, 0x5F));
    // Five dots 22 apart, from x - 50 to x + 38. Even ones sit 8 below the middle line and odd
    // ones 8 above it, which makes the road zigzag.
    for (int i = 0; i < 5; ++i) d::Circle(x - 50 + i * 22, ground - 87 + (i % 2 ? -8 : 8), 4);
    d::Circle(x + 52, ground - 92, 9);
    d::SetColor(eng::c_white);
    d::SetAlpha(1);
    if (showIcon && !engaged) DrawTravelPrompt(x, ground - 200, 0.5 + std::abs(Sin01() * 0.1));
}

// ---- Opening and closing ----

void ShowStoryMap(LevelObject& stand) {
    // Opens the tile strip above the stand and holds the players in place. It does nothing without
    // a story or blocks, or while a strip is already open, so there is one widget at a time.
    StoryControl* sc = storyControl();
    if (!sc || !sc->story || sc->story->blocks.empty() || eng::W().first<MapWidget>()) return;
    eng::W().create<MapWidget>(stand.x, stand.y);
    eng::W().each<Player>([&](Player& p) {
        p.pursuitMut().target = stand.id();
        // Speed is halved and the steering target set to zero, so a running player slows down
        // rather than stopping dead. StoryMapClose does not give the speed back.
        p.hSpeed *= 0.5;
        p.put(&Steering::thSpeed, 0);
        p.state = CharState::Wait;
        p.fightMut().engaged = true;
    });
    // Engaging the stands turns off their canBeTriggered, so the keys now belong to the widget
    // alone.
    eng::W().each<Map>([](Map& m) { m.engaged = true; });
}

// Undoes ShowStoryMap: players go back to deciding for themselves and the stands are released. The
// stands are also made active, so the map can be opened again at once. With no map open, it still
// resets the players and stands, which is why StoryMapCloseOnBack checks first.
void StoryMapClose() {
    eng::W().each<Player>([](Player& p) {
        p.state = CharState::Decide;
        p.fightMut().engaged = false;
    });
    eng::W().each<Map>([](Map& m) {
        m.engaged = false;
        m.active = true;
    });
    eng::W().each<MapWidget>([](MapWidget& w) { eng::W().destroy(&w); });
}

// Returns true when there was a map to close, which tells the caller that the back press has been
// used up.
bool StoryMapCloseOnBack() {
    if (!eng::W().first<MapWidget>()) return false;
    StoryMapClose();
    return true;
}

void MapBlockSelected(const eng::Value& value) { Log("Map Block Selected:  " + ValueText(value)); }

// Counts quests in the state "completed", meaning their missions are met and they wait to be
// handed in. Quests still in "active", or already "done", do not count.
bool BlockHasActiveQuests(int blockIndex) {
    const StoryRef& s = StoryCurrent();
    if (!s) return false;
    for (const auto& [id, q] : s->quests)
        if (q->blockIndex == blockIndex && q->state == "completed") return true;
    return false;
}

// The order of the tests is the priority, since a tile has room for one icon. A locked boss block
// shows the lock (2), and an open town with a quest to hand in shows the quest mark (0). The
// result -1 means no icon.
int MapBlockIcon(const BlockRecord& b, int i) {
    if (b.locked) return 2;
    if (BlockHasActiveQuests(i)) return 0;
    if (b.type == "town") return 1;
    if (b.type == "boss") return 3;
    return -1;
}

// Turns a pointer position into a tile index. m.left is the centre of the first tile, and adding
// 60, the half-size of a plain tile, measures from its left edge instead. With a step of 130, a
// pointer at left + 69 gives 129 / 130, so tile 0, and one at left + 70 gives tile 1. Positions
// beyond either end are clamped to the nearest tile.
int MapColumnAt(const MapWidget& m, double pointerX) {
    if (m.blockCount <= 0) return 0;
    // The cut goes towards zero, so a pointer a little left of the strip still picks the first tile.
    const double col = std::trunc((pointerX - m.left + 60) / (m.itemWidth + m.padd));
    return std::clamp(int(col), 0, m.blockCount - 1);
}

// ---- The widget ----

void MapWidget::onCreate() {
    depth = -9000;
    if (const StoryControl* sc = storyControl()) {
        if (sc->story) blocks = sc->story->blocks;
        // The selection starts on the player's own block.
        index = sc->blockIndex;
    }
    blockCount = int(blocks.size());
    PlaySoundAtGain("snd_whoosh", 0.7);
}

void MapWidget::onDestroy() { PlaySoundAtGain("snd_thud", 0.5); }

void MapWidget::onStep() {
    // The strip follows the stand every step. With several stands, the last one visited sets the
    // position.
    eng::W().each<Map>([&](Map& m) {
        x = m.x;
        y = m.y - 128;
    });
    if (blockCount == 0) return;
    const BlockRecord& sel = *blocks[size_t(index)];
    iconScale = 0.5 + std::abs(Sin01() * 0.1);
    iconIndex += 0.1;
    const double step = itemWidth + padd;
    // The strip is counted as blockCount full steps, including a gap after the last tile, and left
    // is the centre of the first tile. With 3 tiles of 120 and gaps of 10, left is x - 195 + 60 =
    // x - 135.
    left = x - blockCount * 0.5 * step + itemWidth * 0.5;
    topY = y - 64;
    // After a click, the next 10 steps ignore input, so one click cannot both select a tile and
    // travel to it. canTravel is still refreshed here, so the prompt follows the new selection
    // during the wait.
    if (controlDelay > 0) {
        controlDelay -= 1;
        canTravel = !sel.locked && index != CurrentBlock();
        return;
    }
    // The first click on a tile selects it and a click on the selected tile travels. The branches
    // are exclusive: one input is handled per step, and the mouse comes before the keys.
    if (in::MousePressed()) {
        controlDelay = 10;
        const int col = MapColumnAt(*this, in::MouseWorldX());
        if (col != index) {
            index = col;
            ShowTravelText(*this);
        } else {
            TryTravel(*this);
        }
    } else if (InputPressed(InputKey::Left) && index > 0) {
        PlaySoundAtGain("snd_click", 1);
        index -= 1;
        ShowTravelText(*this);
    } else if (InputPressed(InputKey::Right) && index < blockCount - 1) {
        PlaySoundAtGain("snd_click", 1);
        index += 1;
        ShowTravelText(*this);
    } else if (InputPressed(InputKey::Confirm) || InputPressed(InputKey::Up)) {
        TryTravel(*this);
    } else if (InputPressed(InputKey::Down)) {
        // Closing hands this widget to destroy, so the step ends here without touching its fields
        // again.
        StoryMapClose();
        return;
    }
    canTravel = !sel.locked && index != CurrentBlock();
}

void MapWidget::onDraw() {
    const int current = CurrentBlock();
    for (int i = 0; i < blockCount; ++i) {
        const BlockRecord& b = *blocks[size_t(i)];
        const double tx = left + i * (itemWidth + padd);
        const bool selected = i == index;
        // The selected tile is raised by 10 and grows from a half-size of 60 to 75.
        const double ty = selected ? topY - 10 : topY;
        const double scale = selected ? 2.5 : 2;
        const double h = 30 * scale;
        if (selected && canTravel) DrawTravelPrompt(tx, ty - 112, iconScale);
        const int icon = MapBlockIcon(b, i);
        // The tile background.
        d::SetColor(eng::MakeColor(0x3B, 0x2A, 0x1E));
        d::RoundRect(tx - h - 3, ty - h - 3, tx + h + 3, ty + h + 3, h * 0.25);
        d::SetColor(selected ? eng::MakeColor(0xFF, 0xF4, 0xD6) : eng::MakeColor(0xF0, 0xE2, 0xB6));
        d::RoundRect(tx - h, ty - h, tx + h, ty + h, h * 0.25);
        DrawBiome(b.biome, tx, ty, h);
        // The shade is drawn over the biome but before the state icon, so the picture dims while
        // the lock stays bright. Alpha must return to 1, or everything drawn later would be faint.
        if (b.locked) {
            d::SetAlpha(0.45);
            d::SetColor(eng::c_black);
            d::RoundRect(tx - h, ty - h, tx + h, ty + h, h * 0.25);
            d::SetAlpha(1);
        }
        if (icon >= 0) DrawStateIcon(icon, tx, ty, h);
        if (i == current) DrawMarker(tx + 16 * scale, ty - 20 * scale, 0.75 * scale, -15 + Sin01() * 2);
    }
    d::SetColor(eng::c_white);
}

// ---- Signs of the story ----

void LevelObjectTriggerSign(LevelObject& sign) {
    // The kind is checked before the cast, so other level objects can be passed in and are
    // ignored.
    if (!sign.is<Sign>()) return;
    auto& s = static_cast<Sign&>(sign);
    // The completed-story sign ends the story.
    if (s.ID == 4 && storyControl()) {
        StoryCompleted();
        return;
    }
    if (!s.message.empty()) SpeechBubbleSay(s.id(), s.message);
    s.rotate = 36;
    s.angleSpd = 10;
}

}  // namespace game
