#pragma once

#include "common/records/pool_record.h"
#include "twdlgs3/sheet/record_page.h"

namespace twdlgs3 {

/// A pool's Information page. The name can be entered only for a new pool.
class CPoolInfoPage final : public CRecordPage {
public:
    CPoolInfoPage(Mode mode, const records::PoolRecord& pool);

    /// Saves valid changes into `out`, and leaves it alone otherwise. `NotSaved` also when the operator chose to
    /// drop invalid ones.
    Result Validate(records::PoolRecord& out);
    void RefuseCharacter(const ui::UnstorableText& text) override;

private:
    // These limit typing only: a longer stored serial number is shown and saved whole.
    static constexpr int kNameLength = 12;
    static constexpr int kSerialLength = 12;
    static constexpr int kMostRetained = 999;

    void OnInitDialog() override;
    bool OnKillActive() override;

    void ShowSerials(std::string_view base, std::string_view range, std::string_view next);
    records::PoolRecord Edited() const;
    bool CheckNewName(const std::string& name);
    bool RefuseName(const QString& character);
    Result CheckSerials(const records::PoolRecord& pool);

    Mode mode_;
    const records::PoolRecord& pool_;

    TextPair* name_ = new TextPair(760, 740, kNameLength);
    QLabel* setNameLabel_ = Label(725, "Set Name:");
    ui::ValueField* setName_ = ui::Control<ui::ValueField>(763);
    IntegerPair* retention_ = new IntegerPair(762, 742, 0, kMostRetained);
    IntegerPair* minimumSave_ = new IntegerPair(761, 741, 0, kMostRetained);
    TextPair* base_ = new TextPair(768, 746, kSerialLength);
    TextPair* range_ = new TextPair(769, 747, kSerialLength);
    TextPair* next_ = new TextPair(770, 748, kSerialLength);
};

} // namespace twdlgs3
