// The Steam statistics registry and the paged leaderboard view.
#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/world.h"
#include "platform/services.h"
#include "platform/steam.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "ui/workshop.h"

namespace game {

namespace d = eng::draw;

// Keeps a process-wide map of statistic records and turns the platform's leaderboard rows into a
// paged panel. LeaderboardLoad stores the rows as score records in the config, LeaderboardShow
// builds a panel from that stored list, and LeaderSetScores picks the opening page.
// LeaderShowScores swaps the row entities when the page changes, while the panel places the
// current ones and reads the page keys at the end of its step. Loading has to come before showing,
// since the panel fetches nothing itself.
std::map<std::string, eng::Value>& SteamStats() {
    static std::map<std::string, eng::Value> stats;
    return stats;
}

void SteamStatCreate(const std::string& key, const std::string& steamName) {
    // The first "STAT_" is cut wherever it stands: "STAT_KILLS" becomes "KILLS", and a name
    // without it is kept whole. Creating the same key again replaces its record.
    std::string external = steamName;
    if (size_t at = external.find("STAT_"); at != std::string::npos) external.erase(at, 5);
    SteamStats()[key] = eng::Value::record({{ItemKey::Id, key}, {"external", external}});
}

int SteamStatByKey(const std::string&) { return 0; }
void SteamStatKey() {}

std::string string_trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
    // The two ends close in and stop where they meet, so a text of nothing but spaces gives an
    // empty string.
    size_t a = 0, b = text.size();
    while (a < b && space(text[a])) ++a;
    while (b > a && space(text[b - 1])) --b;
    return std::string(text.substr(a, b - a));
}

eng::Value Score(double rank, const std::string& name, double points, uint64_t user) {
    const uint64_t me = platform::Steam().userId();
    eng::Value s = eng::Value::record();
    s["rank"] = rank;
    s["name"] = name.empty() ? std::string("???") : name;
    s["points"] = points;
    // A 64-bit id does not fit a number value: kept as text.
    s["user"] = std::to_string(user);
    // A zero user id never counts as the player, even if the service's own id is zero too.
    s["isPlayer"] = user != 0 && user == me;
    return s;
}

void LeaderboardLoad(std::string_view board) {
    if (!ConfigExists()) return;
    Config& c = config();
    platform::SteamService& steam = platform::Steam();
    // The list is emptied before the service is checked, so a load without Steam leaves no rows of
    // an earlier load behind.
    c.steamScores = eng::Value::array();
    c.steamName = steam.initialised() ? steam.userName() : std::string("N/A");
    if (!steam.initialised()) return;
    for (const platform::LeaderboardRow& r : steam.leaderboardRows(board))
        c.steamScores.push(Score(r.rank, string_trim(r.name), r.points, r.user));
}

namespace {
// The first `n` characters of a UTF-8 text (a character never splits).
std::string FirstChars(const std::string& text, size_t n) {
    size_t i = 0, count = 0;
    while (i < text.size() && count < n) {
        // The lead byte is taken first, then the continuation bytes (10xxxxxx) that belong to it,
        // so a two-byte letter counts as one character.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        ++count;
    }
    return text.substr(0, i);
}
}  // namespace

// ---- ScoreItem ----

void ScoreItem::onCreate() {
    UiElement::onCreate();
    focusable = false;
    interactive = false;
    width = 300;
    height = 40;
}

void ScoreItem::onStep() {
    // LeaderShowScores drops a row from the panel's items as it hides it, so onEndStep no longer
    // sets x back and the row can slide out by itself.
    if (!hide) return;
    x -= 40;
    if (right < ui::ViewRect().left) eng::W().destroy(this);
}

void ScoreItem::onDrawLate() {
    d::SetColor(eng::c_black);
    d::SetAlpha(0.4);
    d::Rect(left, top, right, bottom);
    d::SetAlpha(1);
    d::SetColor(eng::c_white);
    ui::TextStyle t;
    t.scale = 0.6;
    t.color = isPlayer ? eng::MakeColor(255, 212, 42) : eng::c_white;
    t.halign = eng::HAlign::Left;
    // The text and its scale are made at the first draw and kept, so rank, name and points must be
    // filled in before that. The 20 px taken off allow for the 10 px inset at the left and as much
    // at the right.
    if (line.empty()) {
        line = StrArg::NumberText(rank) + ". " + name + " (" + StrArg::NumberText(points) + ")";
        lineScale = ui::FitScale(line, 0.6, width - 20);
    }
    t.scale = lineScale;
    ui::Text(left + 10, y, line, t);
}

// ---- WidgetLeaderboard ----

void WidgetLeaderboard::onCreate() {
    UiElement::onCreate();
    focusable = false;
    interactive = false;
    width = 300;
    height = 460;
}

void WidgetLeaderboard::onEndStep() {
    const ui::View v = ui::ViewRect();
    x = v.left + width / 2 + 30;
    y = v.centerY() - 100;
    const double step = itemHeight + itemSpacing;
    const double top0 = y - height / 2;
    for (size_t i = 0; i < items.size(); ++i) {
        if (auto* row = eng::W().get<ScoreItem>(items[i])) {
            row->width = width;
            row->height = itemHeight;
            row->x = x;
            // Half a step puts the row's centre in the middle of its slot: with a step of 50 the
            // centres lie 25, 75 and 125 px below the top.
            row->y = top0 + step * double(i) + step / 2;
        }
    }
    height = perPage * step;
    UiElement::onEndStep();
    // With no pages the bounds would be 1 and 0, which std::clamp does not allow. At either end
    // the clamp yields the current page again, and LeaderShowScores returns at once.
    if (pageCount > 0) {
        if (eng::input::KeyPressed('W')) LeaderShowScores(*this, std::clamp(page - 1, 1, pageCount));
        if (eng::input::KeyPressed('S')) LeaderShowScores(*this, std::clamp(page + 1, 1, pageCount));
    }
}

void WidgetLeaderboard::onDrawLate() {
    if (pageCount <= 0) return;
    // Which page stands, under the last row.
    ui::TextStyle t;
    t.scale = 0.5;
    t.color = eng::MakeColor(192, 192, 192);
    if (pageText.empty() || pageTextOf != page) {
        pageText = StrArg::NumberText(page) + " / " + StrArg::NumberText(pageCount);
        pageTextOf = page;
    }
    ui::Text(x, bottom + 16, pageText, t);
}

WidgetLeaderboard* LeaderboardShow() {
    eng::W().each<WidgetLeaderboard>([](WidgetLeaderboard& w) { eng::W().destroy(&w); });
    // Rows are removed separately because those still sliding out are no longer in a panel's
    // items.
    eng::W().each<ScoreItem>([](ScoreItem& s) { eng::W().destroy(&s); });
    auto* w = eng::W().create<WidgetLeaderboard>(0, 0);
    LeaderSetScores(*w, ConfigExists() ? config().steamScores : eng::Value::array());
    return w;
}

void LeaderSetScores(WidgetLeaderboard& w, const eng::Value& scores) {
    w.scores = scores.isArray() ? scores : eng::Value::array();
    const int n = int(w.scores.arr().size());
    // Rounds up: at 10 a page, 21 scores give (21 + 9) / 10 = 3 pages. An empty list gives 0,
    // which turns off the keys and the page text.
    w.pageCount = (n + w.perPage - 1) / w.perPage;
    int page = 1;
    for (int i = 0; i < n; ++i) {
        if (w.scores.arr()[size_t(i)].get("isPlayer").truthy()) {
            // At 10 a page, index 23 gives 23 / 10 + 1 = page 3. Page 1 stands when the player is
            // not listed.
            page = i / w.perPage + 1;
            break;
        }
    }
    LeaderShowScores(w, page);
}

void LeaderShowScores(WidgetLeaderboard& w, int page) {
    if (page == w.page) return;
    for (eng::Handle h : w.items)
        if (auto* row = eng::W().get<ScoreItem>(h)) row->hide = true;
    w.items.clear();
    w.page = page;
    const int n = int(w.scores.arr().size());
    // Page 3 at 10 a page covers indices 20 to 29, cut at n when the last page is short.
    const int from = (page - 1) * w.perPage, to = std::min(from + w.perPage, n);
    for (int i = std::max(from, 0); i < to; ++i) {
        const eng::Value& s = w.scores.arr()[size_t(i)];
        auto* row = eng::W().create<ScoreItem>(w.x, w.y);
        const std::string name = s.get("name").strOr("???");
        row->name = FirstChars(name, 15);
        row->rank = s.get("rank").num();
        row->points = s.get("points").num();
        row->isPlayer = s.get("isPlayer").truthy();
        w.items.push_back(row->id());
    }
}

}  // namespace game
