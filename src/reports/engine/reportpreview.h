#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class ReportDocument;
class ReportPageView;

// The preview of a laid-out report: one page at a time at a chosen zoom,
// with page navigation, printing on the default printer and saving as PDF.
// It shows the document it was given, so what it prints is what it shows;
// a report run anew replaces the document.
class ReportPreview : public QWidget
{
    Q_OBJECT

public:
    ReportPreview(std::shared_ptr<const ReportDocument> document, const QString &title, QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Shows document from its first page at the zoom chosen so far.
    void setDocument(std::shared_ptr<const ReportDocument> document);

    // The name offered when saving as PDF.
    void setProposedFileName(const QString &fileName) { m_proposedFileName = fileName; }
    // What the document shown is about, handed back with printed() and
    // savedAsPdf().
    void setSubject(const QString &subject) { m_subject = subject; }

    int currentPage() const;   // from 0
    void setCurrentPage(int page);
    int zoomPercent() const;
    const ReportDocument &document() const;

    QPushButton *ErsteSeiteBtn;
    QPushButton *VorherigeSeiteBtn;
    QSpinBox *SeiteSpin;
    QLabel *SeitenzahlLabel;
    QPushButton *NaechsteSeiteBtn;
    QPushButton *LetzteSeiteBtn;
    QComboBox *ZoomCombo;
    QPushButton *DruckenBtn;
    QPushButton *PdfSpeichernBtn;
    QPushButton *SchliessenBtn;

    void DruckenBtnClick();
    void PdfSpeichernBtnClick();

signals:
    // The document went to the printer: every page, or with complete false
    // the pages prepared before the user stopped. Not emitted when no page
    // was printed.
    void printed(const QString &subject, bool complete);
    // The document was saved as a complete PDF file.
    void savedAsPdf(const QString &subject);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Fits page navigation to the document and shows its first page.
    void pagesChanged();
    void showPage();
    void applyZoom();

    QString m_title;
    QString m_proposedFileName;
    QString m_subject;
    QScrollArea *m_scroll;
    ReportPageView *m_view;
};
