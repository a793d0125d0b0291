#pragma once
// The rows of the declarant list as an item model, so that a list of a
// hundred thousand declarants is filled and drawn at once and kept small:
// per row the key and where its texts lie, the tax numbers and names packed
// in UTF-8 in one buffer and made QStrings only when a row is drawn, and one
// picture shared by every row. The columns are those of the list: 0 the key
// with at least four digits (hidden), 1 the picture, 2 the tax number, 3 the
// name.

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kendrum {
class LectorDeclarantes;
}

class TablaDeclarantes : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Columna { kClave, kIcono, kNif, kNombre, kColumnas };

  explicit TablaDeclarantes(QObject* padre = nullptr);

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
  // The headings are the window's, set with setHeaderData.
  QVariant headerData(int seccion, Qt::Orientation orientacion,
                      int rol = Qt::DisplayRole) const override;
  bool setHeaderData(int seccion, Qt::Orientation orientacion, const QVariant& valor,
                     int rol = Qt::EditRole) override;

  // Replaces every row with those the reader gives, in its order.
  void Cargar(Kendrum::LectorDeclarantes& lector);
  int32_t Clave(int fila) const { return filas_[static_cast<size_t>(fila)].clave; }
  QString Texto(int fila, Columna columna) const;
  // The row of the declarant `clave`; -1 when none has it.
  int FilaDeClave(int32_t clave) const;
  // Ascending by the text of the tax number or the name, character by
  // character as the list has always sorted; rows with equal texts keep their
  // order. Selections and the current row follow their declarants.
  void Ordenar(Columna columna);

 private:
  struct Fila {
    int32_t clave;
    uint32_t texto;  // where the tax number begins in textos_; the name follows it
    uint16_t largoNif;
    uint16_t largoNombre;
  };

  std::string_view Utf8(const Fila& fila, Columna columna) const;

  std::vector<Fila> filas_;
  std::string textos_;
  QIcon icono_;
  QString titulos_[kColumnas];
};
