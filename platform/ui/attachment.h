#pragma once

#include <QObject>

#include <unordered_map>

namespace ui {

/// A `Data` value that any QObject can be given without deriving from anything. It goes when the object goes.
template <class Data>
class Attachment final : public QObject {
public:
    static Attachment* Find(const QObject* owner)
    {
        const auto found = All().find(owner);
        return found == All().end() ? nullptr : found->second;
    }

    static Attachment& Of(QObject* owner)
    {
        Attachment* existing = Find(owner);
        return existing ? *existing : *new Attachment(owner);
    }

    Data data;

private:
    explicit Attachment(QObject* owner) : QObject(owner), owner_(owner) { All()[owner] = this; }
    ~Attachment() override { All().erase(owner_); }

    static auto& All()
    {
        static std::unordered_map<const QObject*, Attachment*> all;
        return all;
    }

    const QObject* owner_;
};

} // namespace ui
