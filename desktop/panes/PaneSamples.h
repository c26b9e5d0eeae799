#pragma once

#include "desktop/panes/Pane.h"

#include <QString>

class QWidget;

namespace quendry {

// Which sample each pane holds, for the features that name a pane's text after its sample: the
// history and the report. The sample library keeps it; the others see only this.
class PaneSamples {
public:
    virtual ~PaneSamples() = default;

    // The name of the sample last put into the pane, whether or not the pane still holds it;
    // empty when none is remembered.
    virtual QString rememberedSample(Pane pane) const = 0;

    // The sample remembered for the pane while the pane still holds its text unchanged (both
    // trimmed, neither empty), else empty: a sample that is gone or cannot be read has changed.
    virtual QString unchangedSample(Pane pane, const QString& paneText) const = 0;

    // Forgets the pane's sample for good unless the pane still holds its text. False, after
    // telling the user, when the sample folder cannot be created.
    virtual bool forgetChangedSample(Pane pane, const QString& paneText, QWidget* parent) = 0;

protected:
    PaneSamples() = default;
    PaneSamples(const PaneSamples&) = default;
    PaneSamples& operator=(const PaneSamples&) = default;
};

} // namespace quendry
