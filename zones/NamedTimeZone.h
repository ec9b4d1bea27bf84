#pragma once

#include <QTimeZone>
#include <memory>
#include <string_view>

#include "zones/ZoneRules.h"

// A zone of the system's tz database, by its name ("Asia/Kolkata"), converted with QTimeZone,
// which reads the tzdata files itself. Only offsets are asked for: Qt's display names would
// load megabytes of ICU data.
class NamedTimeZone final : public ZoneRules {
public:
    // Nothing unless the tz database of this machine holds a zone of that name. QTimeZone
    // alone takes any word it cannot find for a POSIX rule and calls it valid ("Asia", "x"
    // become UTC), so the name must also be a zone file where QTimeZone looks for them.
    static std::unique_ptr<NamedTimeZone> Find(std::string_view id);

    std::optional<std::int32_t> OffsetAt(std::int64_t instant) const override;

private:
    explicit NamedTimeZone(QTimeZone zone) : zone_(std::move(zone)) {}
    QTimeZone zone_;
};

// Find as the settings window takes it.
std::unique_ptr<ZoneRules> FindNamedTimeZone(const std::string& id);
