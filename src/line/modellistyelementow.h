#ifndef MODELLISTYELEMENTOW_H
#define MODELLISTYELEMENTOW_H

#include <QSignalBlocker>
#include <QStandardItemModel>

// The item model of the line element list. A rebuild of the list (up to 250
// rows of ten cells, every 100 ms while a read brings its records) tells the
// views once, as one reset, instead of once per row and once per cell.
class ModelListyElementow : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    // Runs `wypelnij`, which may clear the model and place new cells, as one
    // reset of the model.
    template<class F>
    void przebuduj(F wypelnij)
    {
        beginResetModel();
        {
            const QSignalBlocker cisza(this);
            wypelnij();
        }
        endResetModel();
    }
};

#endif
