#include "windows/dialogczypowtorz.h"

#include "app/stanprogramu.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

DialogCzyPowtorz::DialogCzyPowtorz(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Powtarzaj odświeżanie statusu"));
    auto* uklad = new QVBoxLayout(this);
    m_wlacz = new QCheckBox(tr("Powtarzaj odświeżanie satusu"), this);
    m_wlacz->setObjectName(QStringLiteral("checkBox"));
    m_wlacz->setChecked(true);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->setObjectName(QStringLiteral("buttonBox"));
    uklad->addWidget(m_wlacz);
    uklad->addWidget(przyciski);
    connect(przyciski, &QDialogButtonBox::accepted, this, [this] {
        if (m_cel)
            m_cel->wlaczone = m_wlacz->isChecked() ? 1 : 0;
        accept();
    });
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DialogCzyPowtorz::ustawOkres(OkresPowtarzania* okres)
{
    m_cel = okres;
    m_wlacz->setChecked(okres->wlaczone != 0);
}
