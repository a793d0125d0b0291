#pragma once
// The rows of the record list as an item model: one small row per record of
// the return (FilasDeclarados.h), so that a return of a million records is
// listed and sorted at once. The columns are those of the list: 0 the key (hidden),
// 1 the record's picture (its text the key again), 2 NIF, 3 NOMBRE, 4 CDTL,
// 5 CDO and 6 IMPTF, written with grouped thousands and two decimals in the
// user's number format only when a row is drawn.

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <vector>

#include "program/records/FilasDeclarados.h"

// A row as its fields, for a few rows made by hand.
struct FilaDeclarado {
  int32_t clave = 0;  // CSDO
  QString nif;
  QString nombre;
  QString libro;       // CDTL
  QString operacion;   // CDO
  double importe = 0;  // IMPTF, in units (hundredths divided by 100)
};

class TablaDeclarados : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Columna { kClave, kIcono, kNif, kNombre, kLibro, kOperacion, kImporte, kColumnas };
  // The role that answers a row's record key (CSDO) in any column.
  static constexpr int kRolClave = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

  // Replaces every row.
  void Cargar(FilasDeclarados filas);
  void Cargar(const std::vector<FilaDeclarado>& filas);
  void Vaciar() { Cargar(FilasDeclarados()); }
  int32_t Clave(int fila) const { return filas_.Clave(static_cast<size_t>(fila)); }
  // The row of the record `clave`; -1 when none has it.
  int FilaDeClave(int32_t clave) const;
  // Ascending by the text of a column (NIF, NOMBRE or CDTL), capitals or not
  // and accents aside; rows with equal texts keep
  // their order, so sorting twice by one column changes nothing. Selections
  // and the current row follow their records.
  void Ordenar(Columna columna);

 private:
  FilasDeclarados filas_;
};
