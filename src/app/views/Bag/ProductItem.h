#pragma once
// The cell of one production slot (farm, wine barrel, traps): what grows,
// brews or waits for a catch, its progress, and once ready what it yields. A
// tap takes a ready yield into the bag (the rule toasts `bagfull` when it does
// not fit). The cell only reads its slot.
//
// Layout nodes: `Panel_1` ("onClick"), `Image_4`, `Image_6`, `Name`,
// `LayProgress` with `pbDurable` (progress), `Num`. Events: `onItemChange`, `onLanguage`.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class ProductItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<ProductItem> RESOURCE_FILENAME{"Bag.ProductItem"};
    // The screen name it is created under.
    static constexpr const char* kScreen = "Bag.ProductItem";
    static void describe(mvc::Methods<ProductItem> m) { m.add(WH_CALLBACK(onClick)); }

    // Binds the cell to slot `pos` (from 1) of the building's list and draws it.
    void setPos(const std::string& building, int pos);
    // A frozen copy of the cell's look that never redraws.
    std::shared_ptr<ProductItem> clone();
    // The key and sequence number of the slot last shown (kept when the slot empties).
    const std::optional<std::string>& key() const { return key_; }
    int64_t seq() const { return seq_; }

protected:
    void onCreate() override;

private:
    void onClick();
    void onItemChange() { showSlot(); }
    void onLanguage() { showSlot(); }
    void showSlot();
    void showBar(std::optional<double> percent);

    std::string building_;
    int pos_ = -1;
    std::optional<std::string> key_;
    int64_t seq_ = 0;
    bool noRefresh_ = false;
};

}  // namespace views
