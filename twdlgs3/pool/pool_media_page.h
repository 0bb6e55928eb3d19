#pragma once

#include "common/records/pool_record.h"
#include "twdlgs3/pool/pool_tape_list.h"
#include "twdlgs3/sheet/record_page.h"

#include <QRadioButton>

namespace twdlgs3 {

/// Lists a pool's tapes on the right, and moves tapes there from the pool that is chosen on the left, which may be
/// the same. Unlike the other pages, it writes to the database itself.
class CPoolMediaPage final : public CRecordPage {
public:
    CPoolMediaPage(Mode mode, const records::PoolRecord& pool);

    /// Asks under that caption whether moves that are pending are to be saved, and writes or undoes them.
    void SettleMoves(Text caption);
    /// Whether the page has changed any record of TWTAPE.DB.
    bool HasWrittenTapes() const { return tapesWritten_; }

private:
    /// The two lists of one pool; both null until the page is shown, and when a list could not be made.
    struct Side {
        std::unique_ptr<CPoolTapeList> scratch;
        std::unique_ptr<CPoolTapeList> save;

        CPoolTapeList& Of(records::TapeSet set) const { return set == records::TapeSet::Save ? *save : *scratch; }
        /// With the pool's tapes that are not erased, in place of what they held.
        void Fill(std::uint32_t poolId) const;
    };

    void OnInitDialog() override;
    void UpdateControls() override;

    bool CreateLists();
    std::vector<CPoolTapeList*> Lists() const;
    void FillPoolCombo();
    void FillThisPool() { right_.Fill(pool_.id); }
    void FillFromPool();

    void OnFromPoolChange();
    void OnNames();
    void OnSerialNumbers();
    void OnScratchMove() { MoveSelectedTapes(records::TapeSet::Scratch); }
    void OnSaveMove() { MoveSelectedTapes(records::TapeSet::Save); }
    void MoveSelectedTapes(records::TapeSet target);

    /// Tells the operator of the moves that could not be written; their rows still count as moved.
    void WriteTapeMoves();
    void UndoMoves();

    Mode mode_;
    const records::PoolRecord& pool_;
    /// As the combo lists them.
    std::vector<records::PoolRecord> pools_;
    records::PoolRecord fromPool_;
    /// The control id of the list in which the operator last selected.
    int lastSelected_ = 0;
    bool movesPending_ = false;
    bool tapesWritten_ = false;

    QComboBox* from_ = ui::Control<QComboBox>(807);
    ui::ValueField* to_ = ui::Control<ui::ValueField>(808);
    ListPlace* leftScratchPlace_;
    ListPlace* leftSavePlace_;
    ListPlace* rightScratchPlace_;
    ListPlace* rightSavePlace_;
    QPushButton* toScratch_ = ui::Control<QPushButton>(813, "S&cratch >>");
    QPushButton* toSave_ = ui::Control<QPushButton>(814, "&Save >>");
    QRadioButton* names_ = ui::Control<QRadioButton>(824, "&Names");
    QRadioButton* serialNumbers_ = ui::Control<QRadioButton>(825, "Se&rial Numbers");
    Side left_;
    Side right_;
};

} // namespace twdlgs3
