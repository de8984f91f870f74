#pragma once

#include "reportdefinition.h"
#include "reportdocument.h"
#include "reportpreview.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

// A report of the program: its definition, laid out with the real fonts at
// the moment of a run, then shown in the preview, printed or saved.
class Report : public QObject
{
    Q_OBJECT

public:
    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    ReportDefinition &definition() { return m_definition; }

    // Runs the report over its records now; what a band event raises passes.
    std::shared_ptr<const ReportDocument> run();

    // Runs the report and opens its preview titled title at 100 % in front
    // of the other windows, owned by parent. While this report's preview is
    // open a further request shows the report as it runs now in that window,
    // from its first page, and brings it to the front. What a band event
    // raises passes, and an open preview then stays as it was.
    void preview(const QString &title, QWidget *parent);
    ReportPreview *previewWindow() const { return m_preview; }

    // Runs the report and prints it on the default printer, one copy,
    // without a printer dialog. Returns whether every page was printed.
    bool print(const QString &title, QWidget *parent);

    // The name offered when the preview saves as PDF.
    void setProposedFileName(const QString &fileName) { m_proposedFileName = fileName; }

    // What the report is about when it runs next (a client, a list), handed
    // back with the output of that run: a preview keeps the subject of the
    // report it shows.
    void setSubject(const QString &subject) { m_subject = subject; }

signals:
    // The report of subject went to the printer, from print() or its
    // preview: every page, or with complete false the pages prepared before
    // the user stopped. Not emitted when no page was printed.
    void printed(const QString &subject, bool complete);
    // The preview saved the report of subject as a complete PDF file.
    void savedAsPdf(const QString &subject);

private:
    ReportDefinition m_definition;
    QPointer<ReportPreview> m_preview;
    QString m_proposedFileName;
    QString m_subject;
};
