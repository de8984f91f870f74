/*
 * Lays a ReportDefinition out into a ReportDocument and sends it to the preview window or straight
 * to the printer. Each run lays the definition out anew with measured fonts and the current time,
 * so band events fire again on every call. The preview's printed and savedAsPdf signals are
 * forwarded as this object's own.
 */
#include "report.h"

#include "reportlayout.h"
#include "reportpreview.h"
#include "reportprinter.h"
#include "textmeasurer.h"

#include <QDateTime>

Report::Report(QObject *parent) : QObject(parent) {}

Report::~Report() = default;

std::shared_ptr<const ReportDocument> Report::run()
{
    const FontTextMeasurer measurer;
    return std::make_shared<const ReportDocument>(
        layoutReport(m_definition, measurer, QDateTime::currentDateTime()));
}

void Report::preview(const QString &title, QWidget *parent)
{
    // m_preview is a QPointer, so it becomes null once the window is destroyed, and the next call
    // builds a new window.
    if (m_preview) {
        // The request may be for another client, or the data changed since.
        m_preview->setDocument(run());
        m_preview->setProposedFileName(m_proposedFileName);
        m_preview->setSubject(m_subject);
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    m_preview = new ReportPreview(run(), title, parent);
    m_preview->setProposedFileName(m_proposedFileName);
    m_preview->setSubject(m_subject);
    connect(m_preview, &ReportPreview::printed, this, &Report::printed);
    connect(m_preview, &ReportPreview::savedAsPdf, this, &Report::savedAsPdf);
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
}

bool Report::print(const QString &title, QWidget *parent)
{
    const ReportPrinter::Printed printed = ReportPrinter::print(*run(), title, parent);
    // A partial print emits complete false and returns false; no printed page emits nothing.
    if (printed != ReportPrinter::Printed::Nothing)
        emit this->printed(m_subject, printed == ReportPrinter::Printed::All);
    return printed == ReportPrinter::Printed::All;
}
