#include "windows/widgetplikzapis.h"

#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

WidgetPlikZapis::WidgetPlikZapis(QWidget* parent)
    : QWidget(parent)
{
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    m_tekst = new QPlainTextEdit(this);
    m_tekst->setObjectName(QStringLiteral("textEdit"));
    uklad->addWidget(m_tekst);
}

void WidgetPlikZapis::ustawWpis(ListaPlikow* lista, int indeks)
{
    m_lista = lista;
    m_indeks = indeks;
}

void WidgetPlikZapis::wczytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Shown without a nested event loop: the page may be built while the
        // main window holds its engine lock.
        auto* okno = new QMessageBox(QMessageBox::Warning, tr("Recent Files"),
                                     tr("Cannot read file %1:\n%2.").arg(sciezka, plik.errorString()),
                                     QMessageBox::Ok, this);
        okno->setAttribute(Qt::WA_DeleteOnClose);
        okno->open();
        return;
    }
    QTextStream strumien(&plik);
    m_tekst->setPlainText(strumien.readAll());
}
