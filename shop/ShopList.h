#pragma once
// What both shop pages do with the server's product list: keep the products on sale (status 0)
// inside their sale window, order them by the number that ends their product id, and make one row
// per product. Works on GameProductEntity and IapProductEntity alike (productId, status,
// startDate, endDate).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/UIGrid.h"
#include "frame/ObjectContainer.h"
#include "net/ServerDate.h"

namespace hexfeast::ShopList {

// The part of the id after its last "_" (the whole id without one) as a 32-bit number; an id
// whose part is no such number counts as the largest, so it is listed last.
int32_t IdNumber(const std::string& productId);
// -1, 0 or 1, as the two ids' numbers compare.
int32_t CompareID(const std::string& a, const std::string& b);
// A product lacking either date is always on sale; otherwise from its start (included) to its end
// (excluded). A date that does not parse closes the window.
bool InSaleWindow(const std::optional<std::string>& startDate, const std::optional<std::string>& endDate,
                  DateTime now);

// The products to show, in order.
template <typename Product>
std::vector<Product> Retain(const std::vector<Product>& products, DateTime now) {
    std::vector<Product> out;
    for (const Product& p : products)
        if (p.status == 0 && InSaleWindow(p.startDate, p.endDate, now)) out.push_back(p);
    std::stable_sort(out.begin(), out.end(), [](const Product& a, const Product& b) {
        return CompareID(a.productId.value_or(""), b.productId.value_or("")) < 0;
    });
    return out;
}

// The grid's rows made anew: the old ones destroyed at once, one row from the template per
// product with the product in its ObjectContainer (which fills the row), the rows' buttons given
// their press effects, the grid repositioned.
void ClearRows(engine::UIGrid* grid);
void FinishRows(engine::UIGrid* grid);
template <typename Product>
void FillGrid(engine::UIGrid* grid, const engine::PrefabPtr& rowTemplate,
              const std::vector<Product>& products) {
    ClearRows(grid);
    for (const Product& product : products) {
        engine::SceneObject* row = engine::Instantiate(rowTemplate, grid->gameObject());
        if (!row) continue;
        auto* container = row->GetComponent<ObjectContainer>();
        if (!container) container = row->AddComponent<ObjectContainer>();
        container->Set(product, true);
    }
    FinishRows(grid);
}

}  // namespace hexfeast::ShopList
