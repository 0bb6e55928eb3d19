#pragma once

#include "platform/ui/fields.h"
#include "unitdesk/devices/dialogs/medium_write_dialog.h"

namespace unitdesk {

/// A changer's dialog that gathers the answers for many media and sends them as one request.
class MediaBatch {
public:
    /// Whether no medium of the batch has the serial yet.
    virtual bool IsSerialFree(const std::string& serial) const = 0;

protected:
    ~MediaBatch() = default;
};

/// What formatting and assigning share: a pool, and a serial that is the medium's own, a proposal or typed.
class CPoolSerialDlg : public CMediumWriteDlg {
public:
    enum Control { kName = 1008, kSerial = 1011, kPool = 1106, kExpiry = 6054 };

    /// After OK.
    const tape::NewMedium& Entered() const { return entered_; }

protected:
    /// Sends its own request unless it has a batch.
    CPoolSerialDlg(DialogTemplate dialog, CDeviceNode* node, const MediaBatch* batch);

    /// Takes the medium's serial if it has one, and answers the pool that it is in then.
    std::optional<std::string> TakeSerialOf(const CMediaRecord& medium);
    /// Selects the pool, or else the first, and proposes a serial if there is none.
    void ShowPool(const std::string& pool);
    /// False, after its complaint, for a serial that is missing or taken. `taken` names the medium that holds it,
    /// `takenByAnother` says the same where no medium can be named.
    bool CheckSerial(Text missing, Text taken, Text takenByAnother);
    /// `medium` lacks only pool, serial and the flags that tell where that came from.
    ui::Outcome Accept(tape::NewMedium medium);

    std::string Pool() const;

    QComboBox* pool_ = ui::Control<QComboBox>(kPool);
    ui::TextField* serial_ = ui::Control<ui::TextField>(kSerial, kLongestTypedSerial);

private:
    static constexpr int kLongestTypedSerial = 12;

    void OnPoolChanged();

    const MediaBatch* batch_;
    std::string shownPool_;
    bool serialFromMedium_ = false;
    bool serialTyped_ = true;
    tape::NewMedium entered_;
};

/// Formats a medium: gives it a name, a pool, a serial and an expiry date.
class CNewMediaDlg : public CPoolSerialDlg {
public:
    /// `dialog` is `DriveFormat` or `MediaFormat`. The default expiry serves a medium that has none stored.
    CNewMediaDlg(CDeviceNode* node, DialogTemplate dialog, std::uint32_t defaultExpiry = kUnset,
                 const MediaBatch* batch = nullptr);

private:
    ui::Outcome InitFor(const CMediaRecord& medium) override;
    ui::Outcome OnOK() override;

    std::uint32_t defaultExpiry_;
    QDate today_;
    ui::TextField* name_ = ui::Control<ui::TextField>(kName);
    ui::DateField* expiry_ = ui::Control<ui::DateField>(kExpiry);
};

/// Assigns a medium to a pool, and names it after pool and serial.
class CPoolNamedMediaDlg : public CPoolSerialDlg {
public:
    explicit CPoolNamedMediaDlg(CDeviceNode* medium, const MediaBatch* batch = nullptr);

private:
    ui::Outcome InitFor(const CMediaRecord& medium) override;
    ui::Outcome OnOK() override;
};

} // namespace unitdesk
