#pragma once

#include <algorithm>
#include <vector>

namespace ui {

template <class Hint>
class Document;

/// Shows a document and is told what changes in it. A window derives from its widget and from this.
template <class Hint>
class View {
public:
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    virtual void OnUpdate(const Hint& hint) = 0;

protected:
    explicit View(Document<Hint>& document) : document_(&document) { document.views_.push_back(this); }

    virtual ~View()
    {
        if (document_)
            std::erase(document_->views_, this);
    }

private:
    friend Document<Hint>;
    Document<Hint>* document_;
};

/// Data that views show. `Hint` says what changed. Document and views may be destroyed in either order.
template <class Hint>
class Document {
public:
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    /// Tells the views in the order in which they were made.
    void UpdateAllViews(const Hint& hint)
    {
        // A view may come or go while another is told.
        for (View<Hint>* view : std::vector(views_)) {
            if (std::ranges::find(views_, view) != views_.end())
                view->OnUpdate(hint);
        }
    }

protected:
    ~Document()
    {
        for (View<Hint>* view : views_)
            view->document_ = nullptr;
    }

private:
    friend View<Hint>;
    std::vector<View<Hint>*> views_;
};

} // namespace ui
