/*
 * Formats a number of seconds as localized hours, minutes and seconds.
 */
#include "game/shell/time_texts.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/text/localization.h"

namespace game {

std::string FormatTimeSpan(int seconds, TimeForm form) {
    // 90,061 seconds is a day, an hour, a minute and a second; the day is dropped, leaving "1h
    // 01m".
    const std::chrono::hh_mm_ss span(std::chrono::seconds(std::max(seconds, 0)) % std::chrono::days(1));
    const bool hasHours = span.hours().count() > 0;

    std::string text;
    const auto add = [&text](auto amount, int digits, std::string_view unitKey) {
        text += fmt::format("{}{:0{}}{}", text.empty() ? "" : " ", amount.count(), digits, engine::Localize(unitKey));
    };
    if (hasHours) add(span.hours(), 1, "Time_hours");
    if (span.minutes().count() > 0 || (hasHours && form != TimeForm::Length)) add(span.minutes(), 2, "Time_minutes");
    // Below an hour seconds always appear, so zero reads "00s" and never an empty text.
    if (!hasHours || form == TimeForm::WithSeconds) add(span.seconds(), 2, "Time_seconds");
    return text;
}

}  // namespace game
