#include "line/dialogzajety.h"

#include "ui_dialogzajety.h"

#include "app/blokadasilnika.h"
#include "app/stanprogramu.h"
#include "line/dialogreset.h"
#include "link/modulcentrali.h"
#include "link/operacje.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

// Ticks of 100 ms between the tester's report of the operation and the
// earliest end: the tester's busy flag comes with its status, which the
// program requests every 3 s, so "not busy" right after the report means
// nothing yet.
constexpr int odliczaniePoZgloszeniu = 30;
// After 5 s without a report the operation may already be over; the
// dialog waits longer for the tester's busy flag before it lets the user end.
constexpr int odliczanieBezZgloszenia = 100;

} // namespace

DialogZajety::DialogZajety(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogZajety)
    , model(new QStandardItemModel)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    zegar.setParent(this);
    zegar.setObjectName(QStringLiteral("zegar"));
    zegarOczekiwania.setParent(this);
    zegarOczekiwania.setObjectName(QStringLiteral("zegarOczekiwania"));
    zegar.setInterval(100);
    connect(&zegar, &QTimer::timeout, this, &DialogZajety::onTimerTick);
    zegar.start();
    zegarOczekiwania.setInterval(5000);
    connect(&zegarOczekiwania, &QTimer::timeout, this, &DialogZajety::onTimer1Tick);
    zegarOczekiwania.start();
    odliczanie = 0;
}

DialogZajety::~DialogZajety()
{
    {
        // The worker reads the flag under the engine lock.
        BlokadaSilnika blokada;
        if (stan)
            stan->licznikCzasuWlaczony = 0;
    }
    zegar.stop();
    delete ui;
    delete model;
}

void DialogZajety::ustawStanIModul(StanProgramu* s, ModulCentrali* m)
{
    stan = s;
    modul = m;
    pokazanyKod = 0;
    sufiks = BezSufiksu;
    {
        BlokadaSilnika blokada;
        stan->czasOperacjiMs = 0;
        stan->licznikCzasuWlaczony = 1;
        // Whatever an earlier operation left there is not about this one.
        stan->potwierdzenieOperacji = StanProgramu::BrakPotwierdzenia;
        // Nor is a report the tester sent while no dialog was open to take
        // it (a late answer to a test that was aborted): the dialog opens
        // before its operation's command goes out, so a report already
        // waiting would pass a lost command off as started. Read and
        // cleared here.
        if (modul)
            modul->wynikTestu();
    }
    odliczanie = 0;
    // Shown filled from the start, not only after the first tick.
    ui->tableView->setModel(modelOperacji());
    ustawTabele();
}

QString DialogZajety::nazwaOperacji(int kod)
{
    return ::nazwaOperacji(kod);
}

void DialogZajety::onTimerTick()
{
    if (!stan || !modul)
        return;
    QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton* przerwij = ui->buttonBox->button(QDialogButtonBox::Abort);
    bool koniec = false;
    {
        BlokadaSilnika blokada;
        // Read-and-clear: a report of another operation is dropped here.
        const int wynik = modul->wynikTestu();
        if (wynik != 0 && wynik == stan->kodOperacji) {
            zgloszenie();
            // The window that sent the command learns it here.
            stan->potwierdzenieOperacji = StanProgramu::Potwierdzona;
        } else if (stan->potwierdzenieOperacji == StanProgramu::Potwierdzona && !zgloszona) {
            // The window saw the tester act on its command, which the
            // tester reports no operation for.
            zgloszenie();
        }
        if (stan->potwierdzenieOperacji == StanProgramu::Niepotwierdzona && !niepotwierdzona) {
            niepotwierdzona = true;
            zegarOczekiwania.stop();
            pokazanyKod = stan->kodOperacji;
            sufiks = Niepotwierdzona;
            odliczanie = 0;
        }
        if (pokazanyKod != 0) {
            // While the window still tries to get its command through, the
            // end would come before the operation could have begun.
            const bool czeka = stan->potwierdzenieOperacji == StanProgramu::CzekaNaPotwierdzenie;
            if (stan->testerZajety || odliczanie > 0 || czeka) {
                if (odliczanie > 0)
                    --odliczanie;
                stan->licznikCzasuWlaczony = 1;
            } else {
                stan->licznikCzasuWlaczony = 0;
                koniec = true;
            }
        }
    }
    ok->setEnabled(koniec);
    przerwij->setEnabled(!koniec);
    ui->tableView->setModel(modelOperacji());
    ustawTabele();
}

void DialogZajety::zgloszenie()
{
    zegarOczekiwania.stop();
    zgloszona = true;
    niepotwierdzona = false;
    pokazanyKod = stan->kodOperacji;
    sufiks = BezSufiksu;
    odliczanie = odliczaniePoZgloszeniu;
}

void DialogZajety::onTimer1Tick()
{
    if (!stan)
        return;
    pokazanyKod = stan->kodOperacji;
    sufiks = Czeka;
    odliczanie = odliczanieBezZgloszenia;
    zegarOczekiwania.stop();
}

void DialogZajety::on_buttonBox_clicked(QAbstractButton* button)
{
    // Ok closes through accept().
    if (button != ui->buttonBox->button(QDialogButtonBox::Abort) || !stan)
        return;
    emit przerwano();
    if (!stan->testerZajety) {
        close();
        emit rejected();
        return;
    }
    // A busy tester is not left running: Abort offers its reset, and the
    // dialog closes once the tester has restarted.
    auto* reset = new DialogReset(this);
    connect(reset, &QDialog::accepted, this, &DialogZajety::resetZatwierdzony);
    reset->ustawStanIModul(stan, modul);
    reset->show();
}

void DialogZajety::resetZatwierdzony()
{
    close();
    emit rejected();
}

void DialogZajety::keyPressEvent(QKeyEvent* zdarzenie)
{
    zdarzenie->ignore();
}

QStandardItemModel* DialogZajety::modelOperacji()
{
    int czasMs = 0;
    {
        BlokadaSilnika blokada;
        czasMs = stan ? stan->czasOperacjiMs : 0;
    }
    const QChar zero(QLatin1Char('0'));
    // Worded on every tick, so that a language switch shows at once.
    const QString tekstSufiksu = sufiks == Niepotwierdzona ? tr("(niepotwierdzona)")
                                 : sufiks == Czeka         ? QStringLiteral("(W)")
                                                           : QString();
    const QString teksty[2][2] = {
        {tr("Operacja:"), tr("%1  %2").arg(nazwaOperacji(pokazanyKod), tekstSufiksu)},
        {tr("Czas trwania operacji:"),
         tr("%1:%2").arg((czasMs / 60000) % 60, 2, 10, zero).arg((czasMs / 1000) % 60, 2, 10, zero)},
    };
    if (model->rowCount() != 2 || model->columnCount() != 2) {
        model->setRowCount(2);
        model->setColumnCount(2);
    }
    // Updated in place: the texts change at most once a second.
    for (int w = 0; w < 2; ++w) {
        for (int k = 0; k < 2; ++k) {
            QStandardItem* komorka = model->item(w, k);
            if (!komorka) {
                komorka = new QStandardItem;
                QFont czcionka;
                czcionka.setPixelSize(11);
                komorka->setFont(czcionka);
                komorka->setEditable(false);
                model->setItem(w, k, komorka);
            }
            if (komorka->text() != teksty[w][k])
                komorka->setText(teksty[w][k]);
        }
    }
    return model;
}

void DialogZajety::ustawTabele()
{
    ui->tableView->horizontalHeader()->hide();
    ui->tableView->verticalHeader()->hide();
    ui->tableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->tableView->setColumnWidth(0, 170);
    ui->tableView->setColumnWidth(1, 250);
}
