#include "ui/item_ring.h"

#include <cmath>

#include "core/core.h"
#include "engine/input.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace d = eng::draw;

RingCell ItemSelectCellAt(int k, double bx, double by) {
    const int page = k / kRingCellsPerPage, col = k % 4, rowAll = k / 4;
    // Every page fills the same square: rows of later pages move up by four.
    return {page, col, rowAll - 4 * page, bx + 128.0 * col, by + 128.0 * (rowAll - 4 * page)};
}

int ItemSelectPageCount(int cells) { return cells <= 0 ? 0 : (cells + kRingCellsPerPage - 1) / kRingCellsPerPage; }

bool ItemChangePage(int page) {
    ChatHide();
    ItemSelectPager* p = eng::W().first<ItemSelectPager>();
    if (p) {
        if (page >= p->pageCount) page = 0;
        if (page < 0) page = p->pageCount - 1;
        p->page = page;
        p->pageStr = std::to_string(page + 1) + "/" + std::to_string(p->pageCount);
    }
    eng::W().each<ItemSelectButton>([&](ItemSelectButton& b) {
        if (b.paged) b.visible = b.page == page;
    });
    return true;
}

// Focusing a cell of a hidden page turns to that page.
void ItemChangePage(UiElement& e) { ItemChangePage(e.page); }

void ItemSelectPager::onBeginStep() {
    for (double& s : btnScale)
        if (s > 1) s -= 0.05;
    using namespace eng::input;
    if (!MousePressed(eng::MouseButton::Left)) return;
    const double mx = MouseWorldX(), my = MouseWorldY();
    if (mx < x - 144 || mx > x + 144 || my < y - 48 || my > y + 64 || mx == x) return;
    const int side = mx < x ? 0 : 1;
    ItemChangePage(page + (side == 0 ? -1 : 1));
    btnScale[side] = 2;
    PlaySound("snd_click", 1);
    PlaySound("snd_whoosh", 0.7);
}

void ItemSelectPager::onDrawLate() {
    d::SetAlpha(1);
    d::SetColor(eng::c_white);
    for (int side = 0; side < 2; ++side) {
        const double s = btnScale[side], ax = x + (side ? 64 : -64), dir = side ? 1 : -1;
        d::SetColor(4210752);
        d::Circle(ax, y, 30 * s);
        d::SetColor(eng::c_white);
        d::Triangle(ax + dir * 16 * s, y, ax - dir * 10 * s, y - 16 * s, ax - dir * 10 * s, y + 16 * s);
    }
    ui::TextStyle t;
    t.scale = 0.8;
    t.outline = 0;
    ui::Text(x, y, pageStr, t);
}

void ItemSelectHideAll() {
    eng::W().each<ItemSelectButton>([](ItemSelectButton& b) { eng::W().destroy(&b); });
    eng::W().each<ItemSelectPager>([](ItemSelectPager& p) { eng::W().destroy(&p); });
}

}  // namespace game
