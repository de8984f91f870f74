/*
 * Shows a laid-out report one page at a time. ReportPageView holds the shared document and paints
 * one page at the zoom's resolution. ReportPreview builds the toolbar around it and keeps the page
 * spin box as the one record of the current page. The buttons, the shortcuts and the spin box all
 * end in setCurrentPage or showPage, which clamp the page, enable the buttons and repaint.
 * Printing and saving as PDF use the document the view holds, so they give what is shown, and
 * report success through printed() and savedAsPdf() with the subject set beforehand.
 */
#include "reportpreview.h"

#include "dialogs.h"
#include "exception.h"
#include "guarded.h"
#include "messages.h"
#include "reportdocument.h"
#include "reportoutput.h"
#include "reportprinter.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Paints one page of the document on white paper at the zoom's resolution.
// It holds the document the preview shows, prints and saves.
class ReportPageView : public QWidget
{
public:
    // The document must not be null: document(), show() and paintEvent dereference it without a
    // check.
    ReportPageView(std::shared_ptr<const ReportDocument> document, QWidget *parent)
        : QWidget(parent), m_document(std::move(document))
    {
        setAccessibleName(u"Seite"_s);
    }

    const ReportDocument &document() const { return *m_document; }
    void setDocument(std::shared_ptr<const ReportDocument> document) { m_document = std::move(document); }

    void show(int page, int zoomPercent)
    {
        m_page = page;
        // At 150 % on a 96-dpi screen this gives 144 dots per inch.
        m_dpi = logicalDpiX() * zoomPercent / 100.0;
        const QSizeF paper = m_document->paperSize();
        // The paper size is read in millimetres: 210 mm at 144 dpi is 210 / 25.4 * 144 ≈ 1190.6,
        // so 1191 pixels wide. The fixed size lets the scroll area scroll over the whole page.
        setFixedSize(qRound(paper.width() / 25.4 * m_dpi), qRound(paper.height() / 25.4 * m_dpi));
        // Repaints even when the size stays the same, as for another page at the same zoom.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.fillRect(rect(), Qt::white);
        // A document without pages leaves a blank white sheet instead of painting page 0.
        if (m_page < m_document->pageCount())
            ReportOutput::paintPage(painter, *m_document, m_page, m_dpi);
    }

private:
    std::shared_ptr<const ReportDocument> m_document;
    int m_page = 0;
    // Used until the first show() sets the zoom's resolution.
    double m_dpi = 96;
};

namespace {
// The zoom choices in percent. Each combo item keeps its number as item data, which zoomPercent()
// reads back, and the constructor starts at the entry for 100.
const QList<int> zoomSteps{50, 75, 100, 125, 150, 200};
}

// m_scroll is declared before m_view, so it already exists when the page view is created with it
// as parent.
ReportPreview::ReportPreview(std::shared_ptr<const ReportDocument> laidOut, const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Window),
      ErsteSeiteBtn(new QPushButton(u"&Erste Seite"_s, this)),
      VorherigeSeiteBtn(new QPushButton(u"&Vorherige Seite"_s, this)),
      SeiteSpin(new QSpinBox(this)),
      SeitenzahlLabel(new QLabel(this)),
      NaechsteSeiteBtn(new QPushButton(u"&Nächste Seite"_s, this)),
      LetzteSeiteBtn(new QPushButton(u"&Letzte Seite"_s, this)),
      ZoomCombo(new QComboBox(this)),
      DruckenBtn(new QPushButton(u"&Drucken"_s, this)),
      PdfSpeichernBtn(new QPushButton(u"Als &PDF speichern …"_s, this)),
      SchliessenBtn(new QPushButton(u"S&chließen"_s, this)),
      m_title(title),
      m_scroll(new QScrollArea(this)),
      m_view(new ReportPageView(std::move(laidOut), m_scroll))
{
    // The preview deletes itself when it is closed by Escape, by the close button or by the window
    // frame.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    resize(1000, 750);

    auto *seiteLabel = new QLabel(u"&Seite:"_s, this);
    // The mnemonic in "&Seite" moves the focus to the spin box.
    seiteLabel->setBuddy(SeiteSpin);
    for (int zoom : zoomSteps)
        ZoomCombo->addItem(u"%1 %"_s.arg(zoom), zoom);
    ZoomCombo->setCurrentIndex(int(zoomSteps.indexOf(100)));
    auto *zoomLabel = new QLabel(u"&Zoom:"_s, this);
    zoomLabel->setBuddy(ZoomCombo);

    auto *leiste = new QHBoxLayout;
    leiste->addWidget(ErsteSeiteBtn);
    leiste->addWidget(VorherigeSeiteBtn);
    leiste->addWidget(seiteLabel);
    leiste->addWidget(SeiteSpin);
    leiste->addWidget(SeitenzahlLabel);
    leiste->addWidget(NaechsteSeiteBtn);
    leiste->addWidget(LetzteSeiteBtn);
    leiste->addSpacing(12);
    leiste->addWidget(zoomLabel);
    leiste->addWidget(ZoomCombo);
    leiste->addStretch();
    leiste->addWidget(DruckenBtn);
    leiste->addWidget(PdfSpeichernBtn);
    leiste->addWidget(SchliessenBtn);

    m_scroll->setWidget(m_view);
    // A page narrower than the window stays centred on the dark background.
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Lets the page be reached with Tab and scrolled with the keys.
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    m_scroll->setAccessibleName(u"Druckvorschau"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addWidget(m_scroll, 1);

    connect(ErsteSeiteBtn, &QPushButton::clicked, this, guarded(this, [this] { setCurrentPage(0); }));
    connect(VorherigeSeiteBtn, &QPushButton::clicked, this,
            guarded(this, [this] { setCurrentPage(currentPage() - 1); }));
    connect(NaechsteSeiteBtn, &QPushButton::clicked, this,
            guarded(this, [this] { setCurrentPage(currentPage() + 1); }));
    connect(LetzteSeiteBtn, &QPushButton::clicked, this,
            guarded(this, [this] { setCurrentPage(document().pageCount() - 1); }));
    // Every change of the spin box value, whether typed, stepped or set by setCurrentPage, goes
    // through showPage.
    connect(SeiteSpin, &QSpinBox::valueChanged, this, guarded(this, &ReportPreview::showPage));
    connect(ZoomCombo, &QComboBox::currentIndexChanged, this, guarded(this, &ReportPreview::applyZoom));
    connect(DruckenBtn, &QPushButton::clicked, this, guarded(this, &ReportPreview::DruckenBtnClick));
    connect(PdfSpeichernBtn, &QPushButton::clicked, this, guarded(this, &ReportPreview::PdfSpeichernBtnClick));
    connect(SchliessenBtn, &QPushButton::clicked, this, &QWidget::close);
    // Shortcuts, because the page spin box (focused at opening) and the page
    // view would otherwise keep PageDown and PageUp for themselves.
    connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, this,
            guarded(this, [this] { setCurrentPage(currentPage() + 1); }));
    connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, this,
            guarded(this, [this] { setCurrentPage(currentPage() - 1); }));

    setTabOrder(ErsteSeiteBtn, VorherigeSeiteBtn);
    setTabOrder(VorherigeSeiteBtn, SeiteSpin);
    setTabOrder(SeiteSpin, NaechsteSeiteBtn);
    setTabOrder(NaechsteSeiteBtn, LetzteSeiteBtn);
    setTabOrder(LetzteSeiteBtn, ZoomCombo);
    setTabOrder(ZoomCombo, DruckenBtn);
    setTabOrder(DruckenBtn, PdfSpeichernBtn);
    setTabOrder(PdfSpeichernBtn, SchliessenBtn);
    // Tab ends on the page area, which takes the focus after the buttons.
    setTabOrder(SchliessenBtn, m_scroll);
    // Runs last, so the first page is shown at the 100 % already chosen.
    pagesChanged();
}

ReportPreview::~ReportPreview() = default;

const ReportDocument &ReportPreview::document() const
{
    return m_view->document();
}

void ReportPreview::setDocument(std::shared_ptr<const ReportDocument> document)
{
    m_view->setDocument(std::move(document));
    // Starts again from the first page. The zoom stays as it was.
    pagesChanged();
}

void ReportPreview::pagesChanged()
{
    const int pages = document().pageCount();
    {
        // One showing of the first page for the new count, not one per step.
        const QSignalBlocker still(SeiteSpin);
        // An empty document still gets the range 1 to 1, and the label then reads "von 0".
        SeiteSpin->setRange(1, std::max(1, pages));
        SeiteSpin->setValue(1);
    }
    SeitenzahlLabel->setText(u"von %1"_s.arg(pages));
    // Called directly because the blocked spin box sent no valueChanged. If the value was already
    // 1, it would not have sent one anyway.
    showPage();
}

int ReportPreview::currentPage() const
{
    // The spin box counts from 1, pages from 0.
    return SeiteSpin->value() - 1;
}

void ReportPreview::setCurrentPage(int page)
{
    // With 5 pages, 7 becomes page 4 (value 5) and -1 becomes page 0 (value 1). An unchanged value
    // emits nothing, so nothing repaints.
    SeiteSpin->setValue(std::clamp(page, 0, std::max(0, document().pageCount() - 1)) + 1);
}

int ReportPreview::zoomPercent() const
{
    return ZoomCombo->currentData().toInt();
}

void ReportPreview::showPage()
{
    const int page = currentPage();
    const int last = document().pageCount() - 1;
    // With no pages, last is -1 and page is 0, so all four buttons are off.
    ErsteSeiteBtn->setEnabled(page > 0);
    VorherigeSeiteBtn->setEnabled(page > 0);
    NaechsteSeiteBtn->setEnabled(page < last);
    LetzteSeiteBtn->setEnabled(page < last);
    m_view->show(page, zoomPercent());
    // A new page is shown from its top.
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::applyZoom()
{
    // The page and buttons are unchanged, so only the size and resolution are renewed, and the
    // scroll position is not reset.
    m_view->show(currentPage(), zoomPercent());
}

void ReportPreview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void ReportPreview::DruckenBtnClick()
{
    const ReportPrinter::Printed printed = ReportPrinter::print(document(), m_title, this);
    // A partly printed document still emits printed, with complete false. Nothing printed emits
    // nothing.
    if (printed != ReportPrinter::Printed::Nothing)
        emit this->printed(m_subject, printed == ReportPrinter::Printed::All);
}

void ReportPreview::PdfSpeichernBtnClick()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents folder does not exist.
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString name = m_proposedFileName.isEmpty() ? u"Bericht.pdf"_s : m_proposedFileName;
    const QString file = Dialogs::saveFileName(this, QDir(folder).filePath(name), u"PDF-Dateien (*.pdf)"_s,
                                               u"pdf"_s);
    // An empty file name writes nothing and emits nothing.
    if (file.isEmpty())
        return;
    try {
        ReportOutput::writePdf(document(), file, m_title);
    } catch (const Exception &e) {
        // Only the project's Exception is caught and shown here; savedAsPdf is then not emitted.
        Messages::error(this, e.message());
        return;
    }
    emit savedAsPdf(m_subject);
}
