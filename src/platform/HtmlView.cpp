/*
 * HtmlView wraps a ChatListView, a QListView that draws the chat by hand. Appended fragments are
 * capped, then joined into rows. A row grows until chathtml::rowEnd says it is closed, or until
 * the next fragment starts a block. Each row is laid out as its own RowDocument. Row heights sit
 * in a HeightTree, which answers scrolling, painting and hit tests. At most kCachedRows laid-out
 * documents are kept in a QCache, and the rest are laid out again when needed. New rows are
 * measured on a zero-interval timer, or earlier before anything reads them. A picture that arrives
 * later makes its rows be measured again. The selection is an anchor and a cursor Position across
 * rows. ChatModel only exposes each row's text to the item view and accessibility tools.
 */
#include "platform/HtmlView.h"

#include "platform/ChatHtml.h"
#include "platform/ImageCache.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCache>
#include <QClipboard>
#include <QKeyEvent>
#include <QListView>
#include <QMultiHash>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kBasePx = 16;             // a browser's default font size; "75%" is taken of it
constexpr int kPadX = 6;                // space left and right of the text
constexpr int kPadY = 4;                // space above the first and below the last row
constexpr int kCachedRows = 256;        // laid-out rows kept; the rest are laid out again when seen
constexpr int kLongestRow = 64 * 1024;  // a row that never ends is cut into rows of about this size
// Pixels per scroll bar step. moveCursor also uses it to turn the viewport height into a page of
// rows.
constexpr int kScrollStep = 20;

// QTextDocument puts this character in its plain text for each picture. readable takes it out
// again.
const QChar kObject(QChar::ObjectReplacementCharacter);

// Sums of row heights: O(log n) to change a height, to sum a prefix and to find the row at a height,
// and growing at the end.
class HeightTree {
public:
    void clear()
    {
        tree_.clear();
        values_.clear();
    }
    int size() const { return int(values_.size()); }
    int value(int row) const { return values_[size_t(row)]; }

    // The new node, with 1-based index i, covers rows (i − lowbit(i), i]. Its sum is the new
    // height plus the nodes for the parts of that range already there. For the 4th row: i = 4 and
    // stop = 0, so j = 3 adds node 3 (row 3) and j = 2 adds node 2 (rows 1–2).
    void append(int height)
    {
        values_.push_back(height);
        const int i = size();
        const int stop = i - (i & -i);
        int sum = height;
        for (int j = i - 1; j > stop; j -= j & -j)
            sum += tree_[size_t(j - 1)];
        tree_.push_back(sum);
    }

    // row must be in [0, size()).
    void set(int row, int height)
    {
        const int delta = height - values_[size_t(row)];
        values_[size_t(row)] = height;
        if (delta == 0)
            return;
        // Adds the change to every node whose range holds the row. For row 0 of 8 rows, those are
        // nodes 1, 2, 4 and 8.
        for (int i = row + 1; i <= size(); i += i & -i)
            tree_[size_t(i - 1)] += delta;
    }

    // The heights of the first `rows` rows.
    int prefix(int rows) const
    {
        int sum = 0;
        for (int i = rows; i > 0; i -= i & -i)
            sum += tree_[size_t(i - 1)];
        return sum;
    }
    int total() const { return prefix(size()); }

    // The row that holds height y (clamped to the rows there are).
    int rowAt(int y) const
    {
        if (size() == 0)
            return -1;
        int pos = 0;
        int rest = y;
        int step = 1;
        while (step * 2 <= size())
            step *= 2;
        for (; step > 0; step /= 2) {
            // Descends by powers of two, taking a node while its sum still fits in what is left of
            // y. pos ends as the number of whole rows above y, which is the index of the row
            // holding y. For heights 10, 20, 30: y = 9 gives row 0, y = 10 gives row 1, and rows
            // of height 0 are passed over.
            if (pos + step <= size() && tree_[size_t(pos + step - 1)] <= rest) {
                pos += step;
                rest -= tree_[size_t(pos - 1)];
            }
        }
        // A y past the total gives the last row, and a negative y gives row 0.
        return qBound(0, pos, size() - 1);
    }

private:
    std::vector<int> tree_;
    std::vector<int> values_;
};

// One row laid out. Pictures come from the shared cache; one that has not arrived yet is drawn as a
// blank of icon size and remembered, so that the row is laid out again when it comes.
class RowDocument : public QTextDocument {
public:
    explicit RowDocument(ImageCache *images) : images_(images) {}
    QList<QUrl> pending;

protected:
    // QTextDocument calls this for each picture while laying out the row's HTML.
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return {};
        // Failed is the starting value, so a cache that leaves state unset counts as failed and
        // the row is not laid out again for it.
        ImageCache::State state = ImageCache::State::Failed;
        const QPixmap picture = images_->image(name, &state);
        if (!picture.isNull())
            return picture;
        // Only a picture still on its way is remembered. A failed one stays blank for good.
        if (state == ImageCache::State::Pending && !pending.contains(name))
            pending.append(name);
        // One transparent 16×16 blank is built once and shared by every row.
        static const QPixmap blank = [] {
            QPixmap p(16, 16);
            p.fill(Qt::transparent);
            return p;
        }();
        return blank;
    }

private:
    ImageCache *images_;
};

struct Row {
    QByteArray html;        // the fragments as written, UTF-8
    QString text;           // the laid-out text; pictures are U+FFFC, so positions match the document
    int idealWidth = 0;     // the width of its longest line when nothing wraps
    int layoutWidth = -1;   // the text width it was measured at
    bool wrapped = false;
    bool closed = false;    // ends with a line break or a block: the next fragment starts a new row
};

// Picture placeholders are dropped from text that is copied or read aloud.
QString readable(QString text)
{
    text.remove(kObject);
    return text;
}

// row −1 means no position. pos is a character position in that row's document and text. Ordering
// by row, then pos, lets qMin and qMax give a selection's start and end in either drag direction.
struct Position {
    int row = -1;
    int pos = 0;
    bool operator<(const Position &o) const { return row != o.row ? row < o.row : pos < o.pos; }
    bool operator==(const Position &o) const { return row == o.row && pos == o.pos; }
};

} // namespace

class ChatModel;

// The list of rows, drawn by hand: the item view gives keyboard movement and lets accessibility tools
// read every row as one item of a list.
class ChatListView : public QListView {
public:
    using QListView::setViewportMargins;
    ChatListView(HtmlView *owner);
    ~ChatListView() override;

    void setImages(ImageCache *images);
    void clearRows();
    void appendHtml(const QString &html);
    void scrollToEnd();
    bool isAtEnd() const;
    QString bodyHtml() const;
    QString plainText();
    QString selectedText();
    // Equal ends mean an empty selection.
    bool hasSelection() const { return !(anchor_ == cursor_) && anchor_.row >= 0; }
    void selectAll();
    void clearSelection();
    void setBackground(const QUrl &url);
    QUrl background() const { return backgroundUrl_; }
    int rows() const { return int(rows_.size()); }

    // For the model: the text of a row, laid out first when needed.
    QString rowText(int row);

    // The item view's geometry, answered from the rows.
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return verticalScrollBar()->value(); }
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    // The selection lives in anchor_ and cursor_, not in the item view's selection model. So these
    // hooks do nothing and report nothing.
    void setSelection(const QRect &, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection &) const override { return {}; }
    QModelIndexList selectedIndexes() const override { return {}; }
    void updateGeometries() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void scrollContentsBy(int dx, int dy) override;
    // Scrolling is left entirely to scrollContentsBy.
    void verticalScrollbarValueChanged(int) override {}
    QSize viewportSizeHint() const override { return QAbstractScrollArea::viewportSizeHint(); }
    void paintEvent(QPaintEvent *event) override;
    void paintArea(QPainter &painter, const QRect &area);
    void resizeEvent(QResizeEvent *event) override;
    // Goes straight to the scroll area, past the item view's wheel handling, so the wheel moves
    // the bar by its single step.
    void wheelEvent(QWheelEvent *event) override { QAbstractScrollArea::wheelEvent(event); }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Never below 40 px. For example, a 300 px viewport gives 288.
    int textWidth() const { return qMax(40, viewport()->width() - 2 * kPadX); }
    // The row's top in viewport coordinates. Row 0 with no scroll is at 4.
    int rowTop(int row) const { return kPadY + heights_.prefix(row) - verticalOffset(); }
    int contentHeight() const { return heights_.total() + 2 * kPadY; }
    RowDocument *document(int row);
    std::unique_ptr<RowDocument> layOut(int row);
    void measure(int row);
    int measureNewRows();
    void repaintFrom(int first);
    void measurePending();
    void updateScrollRange();
    void relayoutForWidth();
    void imageArrived(const QUrl &url);
    Position hit(const QPoint &point);
    void setCursorPosition(const Position &position);

    HtmlView *owner_;
    ChatModel *model_;
    ImageCache *images_ = nullptr;
    ImageCache *ownImages_;
    QMetaObject::Connection arrivals_;
    std::vector<Row> rows_;
    HeightTree heights_;
    int measured_ = 0;                  // rows [0, measured_) have their height for the current width
    // The text width that relayoutForWidth last handled; −1 before the first resize.
    int width_ = -1;
    // Keyed by row. QCache owns the documents and deletes the least recently used one when a 257th
    // is inserted.
    QCache<int, RowDocument> documents_;
    // Maps a picture to the rows that used it before it arrived.
    QMultiHash<QUrl, int> waiting_;     // rows drawn with a blank for a picture still on its way
    // Zero-interval, single-shot timer, so a burst of appends is measured once when the event loop
    // runs.
    QTimer flush_;
    Position anchor_;
    Position cursor_;
    // True from a left press until its release, and only then do moves extend the selection.
    bool selecting_ = false;
    QUrl backgroundUrl_;
};

// Holds no data of its own. Row counts and texts come from the view, and the view brackets each of
// its changes with the begin/end calls below so the item view's indices stay consistent.
class ChatModel : public QAbstractListModel {
public:
    explicit ChatModel(ChatListView *view) : QAbstractListModel(view), view_(view) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : view_->rows();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= view_->rows())
            return {};
        // Display and accessible text are both the row's readable text, laid out first when
        // needed.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return view_->rowText(index.row());
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    // The view calls beginAppend before pushing the row and endAppend after it, so rowCount
    // changes inside that bracket.
    void beginAppend(int row) { beginInsertRows({}, row, row); }
    void endAppend() { endInsertRows(); }
    void changed(int row) { emit dataChanged(index(row), index(row), {Qt::DisplayRole}); }
    void beginClear() { beginResetModel(); }
    void endClear() { endResetModel(); }

private:
    ChatListView *view_;
};

// ownImages_ is a cache owned by the view, used until setWebClient supplies another one.
ChatListView::ChatListView(HtmlView *owner)
    : QListView(owner), owner_(owner), model_(new ChatModel(this)), ownImages_(new ImageCache(nullptr, this)),
      documents_(kCachedRows)
{
    setObjectName(QStringLiteral("chatdocument"));
    setModel(model_);
    // Item selection is turned off; text selection is handled with anchor_ and cursor_.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(false);
    setAcceptDrops(false);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeping the bar always shown keeps the viewport's width fixed as rows are added, so rows are
    // not laid out again when a bar would appear.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setCursor(Qt::IBeamCursor);
    // The view paints every pixel itself, so scrolling can move what is drawn and paint only the
    // strip that comes into sight.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::StyledPanel);
    // A slim flat scroll bar: it is drawn again with every line, and the platform's gradients cost
    // more than the line itself.
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #eef0f4; width: 12px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #b4bccb; min-height: 24px; border-radius: 4px; margin: 2px; }"
        "QScrollBar::handle:vertical:hover { background: #8f99ad; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    // Starts on the view's own cache.
    setImages(nullptr);

    flush_.setSingleShot(true);
    flush_.setInterval(0);
    connect(&flush_, &QTimer::timeout, this, [this] { measurePending(); });
}

ChatListView::~ChatListView() = default;

void ChatListView::setImages(ImageCache *images)
{
    images_ = images ? images : ownImages_;
    // Only the current cache's arrivals lead to a relayout.
    disconnect(arrivals_);
    arrivals_ = connect(images_, &ImageCache::arrived, this, [this](const QUrl &url) { imageArrived(url); });
    // Cached documents load pictures through the old cache, so they are dropped. Heights already
    // measured are kept.
    documents_.clear();
}

void ChatListView::clearRows()
{
    // Bracketed as a model reset so the item view drops its indices before the rows vanish.
    model_->beginClear();
    rows_.clear();
    heights_.clear();
    documents_.clear();
    waiting_.clear();
    measured_ = 0;
    // Positions point into rows that are gone, so the selection ends too.
    anchor_ = cursor_ = Position();
    selecting_ = false;
    model_->endClear();
    updateScrollRange();
    viewport()->update();
}

void ChatListView::appendHtml(const QString &html)
{
    if (html.isEmpty())
        return;
    const int last = rows() - 1;
    // A fragment joins the last row only when that row is still open, holds fewer than kLongestRow
    // bytes and the fragment does not begin with a block. For example, "<b>Ali:</b> " followed by
    // "selam<br>" makes one closed row, and the next fragment starts a new one.
    if (last >= 0 && !rows_.back().closed && rows_.back().html.size() < kLongestRow && !chathtml::startsBlock(html)) {
        Row &row = rows_.back();
        row.html += html.toUtf8();
        // Whether the row is closed is worked out again on the whole row, since its new end
        // decides.
        row.closed = chathtml::rowEnd(QString::fromUtf8(row.html)).closed;
        // Lowering measured_ makes the grown row be measured again. Its old document no longer
        // matches its HTML, so it is dropped.
        measured_ = qMin(measured_, last);
        documents_.remove(last);
        model_->changed(last);
    } else {
        Row row;
        row.html = html.toUtf8();
        row.closed = chathtml::rowEnd(html).closed;
        model_->beginAppend(rows());
        rows_.push_back(std::move(row));
        // A new row has height 0 until it is measured, so it takes no room in the scroll range
        // yet.
        heights_.append(0);
        model_->endAppend();
    }
    if (!flush_.isActive())
        flush_.start();
}

std::unique_ptr<RowDocument> ChatListView::layOut(int row)
{
    // Each call builds a fresh document, which the caller owns.
    auto doc = std::make_unique<RowDocument>(images_);
    doc->setUndoRedoEnabled(false);
    doc->setDocumentMargin(0);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kBasePx);
    doc->setDefaultFont(font);
    const QString html = QString::fromUtf8(rows_[size_t(row)].html);
    // rowEnd is run on this same text, so brAt points into the html that toRichText edits.
    doc->setHtml(chathtml::toRichText(html, chathtml::rowEnd(html), kBasePx));
    // The text width decides where lines wrap, and so the height.
    doc->setTextWidth(textWidth());
    return doc;
}

// Lays the row out at the current width and records its height, text and pictures still to come.
void ChatListView::measure(int row)
{
    std::unique_ptr<RowDocument> doc = layOut(row);
    Row &r = rows_[size_t(row)];
    // Heights are rounded up, so fractional heights never make rows overlap.
    const int height = int(std::ceil(doc->size().height()));
    r.idealWidth = int(std::ceil(doc->idealWidth()));
    r.layoutWidth = textWidth();
    r.wrapped = false;
    // A block counts as wrapped when it has more lines than its hard breaks make. Each <br> inside
    // a block is a LineSeparator, so one break and 3 lines means it wrapped. The loop stops at the
    // first wrapped block.
    for (QTextBlock block = doc->begin(); block.isValid() && !r.wrapped; block = block.next()) {
        const int hardLines = int(block.text().count(QChar::LineSeparator)) + 1;
        r.wrapped = block.layout() && block.layout()->lineCount() > hardLines;
    }
    r.text = doc->toPlainText();
    for (const QUrl &url : std::as_const(doc->pending)) {
        // Each picture–row pair is stored once, so an arrival measures the row once.
        if (!waiting_.contains(url, row))
            waiting_.insert(url, row);
    }
    heights_.set(row, height);
    // The measured document is kept for painting. QCache takes ownership and may evict an older
    // one.
    documents_.insert(row, doc.release());
}

RowDocument *ChatListView::document(int row)
{
    // Rows still waiting are measured first, so heights and places are current.
    measurePending();
    if (RowDocument *doc = documents_.object(row))
        return doc;
    // On a miss, the row is laid out again without re-measuring, since its height is already
    // recorded.
    RowDocument *doc = layOut(row).release();
    documents_.insert(row, doc);
    return documents_.object(row);
}

// Measures the rows written since the last time and brings the scroll range up to date; answers the
// first row measured (or -1 when there was none).
int ChatListView::measureNewRows()
{
    if (measured_ >= rows())
        return -1;
    // For example, with 10 rows and measured_ at 7, rows 7 to 9 are measured and 7 is returned.
    const int first = measured_;
    while (measured_ < rows())
        measure(measured_++);
    updateScrollRange();
    return first;
}

// Repaints the rows from `first` on where they are in sight.
void ChatListView::repaintFrom(int first)
{
    const int top = rowTop(first);
    // A row below the view paints nothing. Otherwise the strip from its top to the bottom of the
    // viewport is repainted.
    if (first >= 0 && top < viewport()->height())
        viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
}

void ChatListView::measurePending()
{
    const int first = measureNewRows();
    if (first >= 0)
        repaintFrom(first);
}

void ChatListView::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    const int page = viewport()->height();
    // The maximum is the content height less a page, and never below 0. Content of 1000 px in a
    // 400 px view gives 0 to 600.
    bar->setRange(0, qMax(0, contentHeight() - page));
    bar->setPageStep(page);
    bar->setSingleStep(kScrollStep);
}

// The new rows are painted after the scroll: a region already waiting to be painted would keep the
// scroll from moving what is drawn, and the whole view would be painted again.
void ChatListView::scrollToEnd()
{
    const int first = measureNewRows();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    if (first >= 0)
        repaintFrom(first);
}

bool ChatListView::isAtEnd() const
{
    // A view whose rows fit has maximum 0, so it counts as at the end.
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

QString ChatListView::rowText(int row)
{
    // row must be below rows(). A row not yet measured has no text, so pending rows are measured
    // first.
    if (row >= measured_)
        measurePending();
    return readable(rows_[size_t(row)].text);
}

QString ChatListView::bodyHtml() const
{
    QByteArray body;
    // The stored fragments, already capped, are joined without separators and decoded from UTF-8
    // once.
    for (const Row &row : rows_)
        body += row.html;
    return QString::fromUtf8(body);
}

QString ChatListView::plainText()
{
    measurePending();
    QStringList lines;
    lines.reserve(rows());
    for (const Row &row : rows_)
        lines.append(readable(row.text));
    // One line per row. A row with wrapped or broken lines still gives a single line here, except
    // where its own text holds separators.
    return lines.join(QLatin1Char('\n'));
}

QString ChatListView::selectedText()
{
    if (!hasSelection())
        return {};
    measurePending();
    const Position from = qMin(anchor_, cursor_);
    const Position to = qMax(anchor_, cursor_);
    QStringList parts;
    for (int row = from.row; row <= to.row; ++row) {
        const QString &text = rows_[size_t(row)].text;
        const int start = row == from.row ? from.pos : 0;
        // Rows between the first and last are taken whole. For example, anchor {2,5} and cursor
        // {0,3} take row 0 from position 3, all of row 1, and row 2 up to position 5.
        const int end = row == to.row ? to.pos : int(text.size());
        parts.append(readable(text.mid(start, end - start)));
    }
    return parts.join(QLatin1Char('\n'));
}

void ChatListView::selectAll()
{
    if (rows_.empty())
        return;
    measurePending();
    anchor_ = {0, 0};
    // The selection runs from the start of the first row to the end of the last row's text.
    cursor_ = {rows() - 1, int(rows_.back().text.size())};
    viewport()->update();
    emit owner_->selectionChanged();
}

void ChatListView::clearSelection()
{
    if (!hasSelection())
        return;
    anchor_ = cursor_ = Position();
    viewport()->update();
    emit owner_->selectionChanged();
}

void ChatListView::setBackground(const QUrl &url)
{
    backgroundUrl_ = url;
    // The background is asked for now. When it arrives, imageArrived repaints the view.
    if (!url.isEmpty())
        images_->image(url);
    viewport()->update();
}

void ChatListView::imageArrived(const QUrl &url)
{
    if (url == backgroundUrl_)
        viewport()->update();
    const QList<int> waiting = waiting_.values(url);
    if (waiting.isEmpty())
        return;
    // The entry is removed first, so a later arrival of the same picture does nothing.
    waiting_.remove(url);
    const bool atEnd = isAtEnd();
    for (int row : waiting) {
        if (row >= rows())
            continue;
        documents_.remove(row);
        // Rows not yet measured only lose their document; they are measured later anyway.
        if (row < measured_)
            measure(row);
    }
    updateScrollRange();
    // A view that was at the end stays there as rows grow.
    if (atEnd)
        scrollToEnd();
    viewport()->update();
}

// After a change of width: rows that wrap, or would now, are measured again; the others keep their
// height, so a wider or narrower view costs only the long rows.
void ChatListView::relayoutForWidth()
{
    const int width = textWidth();
    // A change in height only, with the same text width, needs no relayout.
    if (width == width_)
        return;
    width_ = width;
    // Every cached document was laid out at the old width.
    documents_.clear();
    const bool atEnd = isAtEnd();
    for (int row = 0; row < measured_; ++row) {
        const Row &r = rows_[size_t(row)];
        // Moving from 500 to 400 px, a row with idealWidth 300 that never wrapped keeps its
        // height, while one of 450 is measured again. Rows from measured_ on get measured later at
        // the new width.
        if (r.layoutWidth != width && (r.wrapped || r.idealWidth > width))
            measure(row);
    }
    updateScrollRange();
    if (atEnd)
        scrollToEnd();
}

void ChatListView::resizeEvent(QResizeEvent *event)
{
    // Skips QListView's resize handling. The new page height is then passed to the scroll range.
    QAbstractItemView::resizeEvent(event);
    relayoutForWidth();
    updateScrollRange();
}

void ChatListView::updateGeometries()
{
    updateScrollRange();
    // The scroll range comes from the rows' heights, set before the item view's own update.
    QAbstractItemView::updateGeometries();
}

void ChatListView::doItemsLayout()
{
    // QListView's own item layout is skipped here and in the overrides below. Places and heights
    // come only from heights_.
    QAbstractItemView::doItemsLayout();
}

void ChatListView::reset()
{
    QAbstractItemView::reset();
}

void ChatListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
}

void ChatListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void ChatListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void ChatListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    // Repaints so the focus frame moves to the new current row.
    viewport()->update();
}

void ChatListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
}

// Scrolling moves what is drawn. (The item view's own reaction to the scroll bar, repainting the rows
// under a still mouse, is left out: nothing here is drawn differently under the mouse.)
void ChatListView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

QRect ChatListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rows())
        return {};
    // The row's full width, from rowTop down by its measured height.
    return QRect(0, rowTop(index.row()), viewport()->width(), heights_.value(index.row()));
}

QModelIndex ChatListView::indexAt(const QPoint &point) const
{
    // y is in content coordinates, less the top padding. Points in the padding or below the last
    // row hit no row.
    const int y = point.y() + verticalOffset() - kPadY;
    if (rows_.empty() || y < 0 || y >= heights_.total())
        return {};
    return model_->index(heights_.rowAt(y));
}

void ChatListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.row() >= rows())
        return;
    // Rows still waiting are measured so their heights count.
    measurePending();
    const int top = kPadY + heights_.prefix(index.row());
    const int height = heights_.value(index.row());
    const int page = viewport()->height();
    QScrollBar *bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(top);
        break;
    case PositionAtBottom:
        bar->setValue(top + height - page);
        break;
    case PositionAtCenter:
        bar->setValue(top + height / 2 - page / 2);
        break;
    // For example, a row at 1000 px with height 40, a page of 300 and the bar at 500 moves the bar
    // to 740. Values beyond the bar's range are clamped by the bar.
    case EnsureVisible:
        if (top < bar->value())
            bar->setValue(top);
        else if (top + height > bar->value() + page)
            bar->setValue(top + height - page);
        break;
    }
}

QModelIndex ChatListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    if (rows_.empty())
        return {};
    // With no current row, keys move from the last row.
    const int current = currentIndex().isValid() ? currentIndex().row() : rows() - 1;
    // A page counts rows as viewport height divided by kScrollStep: 400 px gives 20 rows, and
    // never fewer than 1.
    const int page = qMax(1, viewport()->height() / qMax(1, kScrollStep));
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - page;
        break;
    case MovePageDown:
        row = current + page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows() - 1;
        break;
    default:
        break;
    }
    return model_->index(qBound(0, row, rows() - 1));
}

// Paints the parts of the view that need it, rect by rect: new rows at the bottom and a row under
// the mouse at the top must not make every row in between be drawn again.
void ChatListView::paintEvent(QPaintEvent *event)
{
    // Rows still waiting are measured so every place computed below is current.
    measurePending();
    QPainter painter(viewport());
    for (const QRect &area : event->region())
        paintArea(painter, area);
}

void ChatListView::paintArea(QPainter &painter, const QRect &area)
{
    painter.save();
    painter.setClipRect(area);
    // The viewport is opaque and not filled automatically, so every area is painted white first.
    painter.fillRect(area, Qt::white);
    if (!backgroundUrl_.isEmpty()) {
        const QPixmap tile = images_->image(backgroundUrl_);
        if (!tile.isNull()) {
            const int offset = verticalOffset();
            // The tile's origin moves with the scroll offset, so the background scrolls with the
            // text. With a 64 px tile, area y 0 and offset 100, drawing starts 36 px into the
            // tile.
            painter.drawTiledPixmap(area, tile,
                                    QPoint(area.x() % tile.width(), (area.y() + offset) % tile.height()));
        }
    }
    const Position from = qMin(anchor_, cursor_);
    const Position to = qMax(anchor_, cursor_);
    const bool selection = hasSelection();
    // The focus frame is drawn only while the view has focus.
    const int current = hasFocus() && currentIndex().isValid() ? currentIndex().row() : -1;
    const int offset = verticalOffset();
    // Starts at the row holding the area's top and stops once a row's top passes the area's
    // bottom.
    int row = rows_.empty() ? 0 : heights_.rowAt(qMax(0, area.top() + offset - kPadY));
    int top = rowTop(row);
    for (; row < rows() && top <= area.bottom(); ++row) {
        const int height = heights_.value(row);
        // Rows that end above the area are only counted.
        if (top + height >= area.top()) {
            RowDocument *doc = document(row);
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette = palette();
            context.palette.setColor(QPalette::Text, Qt::black);
            // The clip is moved into the row document's coordinates, so only the part inside the
            // area is drawn.
            context.clip = QRectF(area.translated(-kPadX, -top));
            if (selection && row >= from.row && row <= to.row) {
                const int start = row == from.row ? from.pos : 0;
                // Whole-row selections run to characterCount() − 1, leaving out the document's
                // closing paragraph separator.
                const int end = row == to.row ? to.pos : doc->characterCount() - 1;
                // An empty span, such as one that starts at the end of a row, draws no highlight.
                if (end > start) {
                    QAbstractTextDocumentLayout::Selection selected;
                    selected.cursor = QTextCursor(doc);
                    selected.cursor.setPosition(start);
                    selected.cursor.setPosition(end, QTextCursor::KeepAnchor);
                    selected.format.setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
                    selected.format.setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
                    context.selections.append(selected);
                }
            }
            painter.save();
            painter.translate(kPadX, top);
            doc->documentLayout()->draw(&painter, context);
            painter.restore();
            if (row == current) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                // The frame is inset by 1 px from each side.
                focus.rect = QRect(1, top, viewport()->width() - 2, height);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
            }
        }
        top += height;
    }
    painter.restore();
}

Position ChatListView::hit(const QPoint &point)
{
    measurePending();
    if (rows_.empty())
        return {};
    const int y = point.y() + verticalOffset() - kPadY;
    // A point in the top padding maps to the start of the first row, and one below the rows to the
    // end of the last.
    if (y < 0)
        return {0, 0};
    if (y >= heights_.total())
        return {rows() - 1, int(rows_.back().text.size())};
    const int row = heights_.rowAt(y);
    RowDocument *doc = document(row);
    const QPointF local(point.x() - kPadX, point.y() - rowTop(row));
    // FuzzyHit gives the nearest position even beside the text or between characters.
    const int pos = doc->documentLayout()->hitTest(local, Qt::FuzzyHit);
    // The position is clamped into [0, length of the row's text].
    return {row, qBound(0, pos, int(rows_[size_t(row)].text.size()))};
}

void ChatListView::setCursorPosition(const Position &position)
{
    // An unchanged position neither repaints nor signals, so small moves inside one character cost
    // nothing.
    if (position == cursor_)
        return;
    cursor_ = position;
    viewport()->update();
    emit owner_->selectionChanged();
}

void ChatListView::mousePressEvent(QMouseEvent *event)
{
    // Any button takes focus; only the left one starts a selection.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const bool hadSelection = hasSelection();
    // Anchor and cursor start equal, so there is no selection until the mouse moves.
    anchor_ = cursor_ = hit(event->position().toPoint());
    selecting_ = true;
    viewport()->update();
    // Signals only when an earlier selection has just vanished.
    if (hadSelection)
        emit owner_->selectionChanged();
}

void ChatListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom edge scrolls.
    if (point.y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + point.y());
    else if (point.y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + point.y() - viewport()->height());
    setCursorPosition(hit(point));
}

void ChatListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (selecting_)
            setCursorPosition(hit(event->position().toPoint()));
        selecting_ = false;
        // Signalled on every left release, whether or not text was selected.
        emit owner_->leftReleased();
    } else if (event->button() == Qt::RightButton) {
        // The global position is passed on with the right release.
        emit owner_->rightReleased(event->globalPosition().toPoint());
    }
}

void ChatListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Position at = hit(event->position().toPoint());
    if (at.row < 0)
        return;
    QTextCursor word(document(at.row));
    word.setPosition(at.pos);
    word.select(QTextCursor::WordUnderCursor);
    anchor_ = {at.row, word.selectionStart()};
    cursor_ = {at.row, word.selectionEnd()};
    // Qt sends a release after a double click. With selecting_ false, that release does not move
    // the cursor and shrink the word selection.
    selecting_ = false;
    viewport()->update();
    emit owner_->selectionChanged();
}

void ChatListView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        // Copy and select-all are accepted even when there is nothing to copy, so the item view
        // never acts on them.
        if (hasSelection())
            QApplication::clipboard()->setText(selectedText());
        event->accept();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        event->accept();
        return;
    }
    // Other keys go to the item view, which moves the current row through moveCursor.
    QAbstractItemView::keyPressEvent(event);
}

HtmlView::HtmlView(QWidget *parent) : QWidget(parent), view_(new ChatListView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // Focusing the HtmlView focuses the list, where keys and the focus frame are handled.
    setFocusProxy(view_);
}

HtmlView::~HtmlView() = default;

void HtmlView::setWebClient(WebClient *web)
{
    // When no cache comes back, setImages falls back to the view's own.
    view_->setImages(ImageCache::of(web));
}

void HtmlView::setTextMargins(const QMargins &margins)
{
    // The margins shrink the viewport. textArea reports the rectangle that results, in this
    // widget's coordinates.
    view_->setViewportMargins(margins);
}

QRect HtmlView::textArea() const
{
    return QRect(view_->viewport()->mapTo(this, QPoint(0, 0)), view_->viewport()->size());
}

void HtmlView::clear()
{
    view_->clearRows();
}

void HtmlView::append(const QString &html)
{
    // The cap applies to each fragment before it joins a row.
    view_->appendHtml(chathtml::capped(html));
}

void HtmlView::scrollToEnd()
{
    view_->scrollToEnd();
}

bool HtmlView::isAtEnd() const
{
    return view_->isAtEnd();
}

QString HtmlView::bodyHtml() const
{
    return view_->bodyHtml();
}

QString HtmlView::plainText() const
{
    return view_->plainText();
}

QString HtmlView::selectedText() const
{
    return view_->selectedText();
}

bool HtmlView::hasSelection() const
{
    return view_->hasSelection();
}

void HtmlView::selectAll()
{
    view_->selectAll();
}

void HtmlView::clearSelection()
{
    view_->clearSelection();
}

void HtmlView::setBackground(const QUrl &picture)
{
    view_->setBackground(picture);
}

QUrl HtmlView::background() const
{
    return view_->background();
}

int HtmlView::rowCount() const
{
    return view_->rows();
}
