#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "toolkit/menus/OptionRows.h"

namespace plimble {

struct TextParams;

/// A control's label, which is also its id, and the value that it shows and writes.
template <class Value>
struct SettingRow {
    std::string_view labelKey;
    Value& value;
    std::function<void(Value)> onChange;  ///< After the value has been written.
};

/// Lays out one column of the settings: three rows, and a choice under them. Rows are level from column to column, and
/// the labels of a kind share the size at which the longest fits.
class SettingsColumn {
public:
    SettingsColumn(App& app, Ref<Group> parent, const Bounds& sheet);

    /// Sliders for values from 0 to 1.
    void addVolumes(const std::vector<SettingRow<double>>& volumes) const;
    void addSwitches(const std::vector<SettingRow<bool>>& switches) const;
    void addChoice(const utilsUI::SegmentRow& choice) const;

private:
    void addLabel(std::string_view key, const TextParams& params, double y) const;
    double rowY(int row) const;

    App& app_;
    Ref<Group> parent_;
    Bounds room_;
};

}  // namespace plimble
