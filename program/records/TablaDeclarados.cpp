#include "program/records/TablaDeclarados.h"

#include <QIcon>

#include <algorithm>
#include <numeric>

#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/principal/ListasImagenes.h"

namespace {

// The text as it sorts: capitals or not and accents aside, so that "álava"
// comes before "Bilbo" and neither after "Zubia".
QString ClaveOrden(const QString& texto) {
  QString clave;
  clave.reserve(texto.size());
  for (const QChar c : texto.normalized(QString::NormalizationForm_D))
    if (!c.isMark()) clave.append(c.toUpper());
  return clave;
}

const QString& Texto(const FilaDeclarado& fila, TablaDeclarados::Columna columna) {
  switch (columna) {
    case TablaDeclarados::kNombre:
      return fila.nombre;
    case TablaDeclarados::kLibro:
      return fila.libro;
    default:
      return fila.nif;
  }
}

}  // namespace

int TablaDeclarados::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int TablaDeclarados::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : kColumnas;
}

QVariant TablaDeclarados::data(const QModelIndex& indice, int rol) const {
  if (!checkIndex(indice, CheckIndexOption::IndexIsValid)) return {};
  const FilaDeclarado& fila = filas_[static_cast<size_t>(indice.row())];
  if (rol == kRolClave) return fila.clave;
  const int columna = indice.column();
  if (rol == Qt::DecorationRole && columna == kIcono) {
    static const QIcon icono = ilsMDI16(10);
    return icono;
  }
  if (rol == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::AlignVCenter |
                               (columna == kImporte ? Qt::AlignRight : Qt::AlignLeft));
  if (rol != Qt::DisplayRole) return {};
  switch (columna) {
    case kClave:
    case kIcono:
      return QString::number(fila.clave);
    case kNif:
      return fila.nif;
    case kNombre:
      return fila.nombre;
    case kLibro:
      return fila.libro;
    case kOperacion:
      return fila.operacion;
    default:
      return FormatoNumero(fila.importe, QStringLiteral("#,###,###,###,##0.00"));
  }
}

void TablaDeclarados::Cargar(std::vector<FilaDeclarado> filas) {
  beginResetModel();
  filas_ = std::move(filas);
  endResetModel();
}

int TablaDeclarados::FilaDeClave(int32_t clave) const {
  const auto it = std::find_if(filas_.begin(), filas_.end(),
                               [clave](const FilaDeclarado& f) { return f.clave == clave; });
  return it == filas_.end() ? -1 : static_cast<int>(it - filas_.begin());
}

void TablaDeclarados::Ordenar(Columna columna) {
  // Each text's sort key is made once, not at every comparison.
  std::vector<QString> claves;
  claves.reserve(filas_.size());
  for (const FilaDeclarado& fila : filas_) claves.push_back(ClaveOrden(Texto(fila, columna)));
  std::vector<int> orden(filas_.size());
  std::iota(orden.begin(), orden.end(), 0);
  std::stable_sort(orden.begin(), orden.end(), [&claves](int a, int b) {
    return claves[static_cast<size_t>(a)] < claves[static_cast<size_t>(b)];
  });

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> nuevaFila(filas_.size());
  std::vector<FilaDeclarado> ordenadas;
  ordenadas.reserve(filas_.size());
  for (size_t i = 0; i < orden.size(); ++i) {
    nuevaFila[static_cast<size_t>(orden[i])] = static_cast<int>(i);
    ordenadas.push_back(std::move(filas_[static_cast<size_t>(orden[i])]));
  }
  filas_ = std::move(ordenadas);
  const QModelIndexList antes = persistentIndexList();
  QModelIndexList despues;
  despues.reserve(antes.size());
  for (const QModelIndex& i : antes)
    despues.append(index(nuevaFila[static_cast<size_t>(i.row())], i.column()));
  changePersistentIndexList(antes, despues);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
