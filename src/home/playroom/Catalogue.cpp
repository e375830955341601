/*
 * Turns the constant tables of toys, figures and facilities into SaleItems, and splits them by
 * what the current child's profile holds. owned() and forSale() start from the same full list and
 * erase opposite halves of it, so an item is in one or the other. isFull() and settleBalance()
 * build on owned(), and nothing is cached: each call reads the profile afresh.
 */
#include "home/playroom/Catalogue.h"

#include <algorithm>
#include <string>

#include "app/consts/Playroom.h"
#include "app/profiles/Character.h"

namespace plimble {
namespace {

using enum SaleCategory;

SaleItem itemOf(const Toy& toy, SaleCategory category) {
    return {.category = category,
            .id = toy.name,
            .imageName = toy.imageName,
            .imageIndex = toy.imageIndex,
            .cost = toy.cost,
            .name = category == Toys ? toy.name : "",
            .sound = toy.sound ? toy.sound : "",
            .move = toy.move};
}

// Facilities are keyed by their image name, so that is also what the profile's playground must
// contain.
SaleItem itemOf(const Facility& facility) {
    return {.category = Facilities,
            .id = facility.imageName,
            .imageName = facility.imageName,
            .imageIndex = facility.imageIndex,
            .cost = facility.cost,
            .place = {facility.x, facility.y}};
}

std::vector<SaleItem> itemsOf(SaleCategory category) {
    std::vector<SaleItem> items;
    if (category == Facilities) {
        for (const Facility& facility : consts::facilityLocs) items.push_back(itemOf(facility));
    } else {
        for (const Toy& toy : category == Toys ? consts::toys : consts::players) items.push_back(itemOf(toy, category));
    }
    return items;
}

// Each category has its own set of keys in the profile, so the same key may be owned in one and
// not in another.
bool owns(const Character& character, const SaleItem& item) {
    const CharacterProfile& child = character.GetCurrent();
    const std::string key{item.id};
    if (item.category == Facilities) return child.playground.contains(key);
    return (item.category == Toys ? child.toys : child.players).contains(key);
}

int limitOf(SaleCategory category) {
    if (category == Facilities) return consts::facilitiesToSellNum;
    return category == Toys ? consts::toysToSellNum : consts::playersToSellNum;
}

}  // namespace

std::vector<SaleItem> catalogue::owned(const Character& character, SaleCategory category) {
    std::vector<SaleItem> items = itemsOf(category);
    std::erase_if(items, [&](const SaleItem& item) { return !owns(character, item); });
    return items;
}

std::vector<SaleItem> catalogue::forSale(const Character& character, SaleCategory category) {
    std::vector<SaleItem> items = itemsOf(category);
    std::erase_if(items, [&](const SaleItem& item) { return owns(character, item); });
    // The sort is stable: items of equal cost keep the order of their table.
    std::ranges::stable_sort(items, {}, &SaleItem::cost);
    return items;
}

bool catalogue::isFull(const Character& character, SaleCategory category) {
    return std::ssize(owned(character, category)) >= limitOf(category);
}

// Sums the cost of all that is owned. With 50 earned and 30 spent it returns 20; with 60 spent it
// clears the three collections and returns the full 50.
int catalogue::settleBalance(Character& character) {
    int spent = 0;
    for (const SaleCategory category : {Toys, Players, Facilities}) {
        for (const SaleItem& item : owned(character, category)) spent += item.cost;
    }
    const int earned = character.GetAvailableCoins();
    // Spending exactly what was earned is allowed and leaves 0.
    if (spent <= earned) return earned - spent;

    character.ClearToys();
    character.ClearPlayers();
    character.ClearPlayground();
    return earned;
}

}  // namespace plimble
