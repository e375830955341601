#pragma once

#include <string_view>

#include "app/App.h"
#include "app/consts/Enums.h"
#include "engine/display/Group.h"

namespace plimble::utils {

struct ItemBatchOptions {
    ContentType contentType = ContentType::Toys;
    std::string_view bgImage = "card";
    int colorIdx = 1;  ///< Of a shape: a position in `activityColor`, from 1.
};

/// A quiz card: its picture, and on that the value as so many toys, a toy, a sweet, a numeral or a shape.
class ItemBatch : public Group {
public:
    ItemBatch() = default;
    ItemBatch(Group& parent, App& app, int value, const ItemBatchOptions& options);

    int val() const { return value_; }

private:
    int value_ = 0;
};

/// The card is placed by its centre.
Ref<ItemBatch> CreateItemBatch(App& app, const Ref<Group>& parent, int value, const ItemBatchOptions& options = {});

/// The single toy, sweet or shape of such a card, without the card.
Ref<> addItemPicture(App& app, const Ref<Group>& parent, int value, const ItemBatchOptions& options, double scale);

struct SheetPicture {
    std::string_view id;
    int frame = 1;

    bool operator==(const SheetPicture&) const = default;
};

/// One of the `consts::numOfImages` things to count, from 1. Any other index gives an empty id.
SheetPicture index2Image(int index);

}  // namespace plimble::utils
