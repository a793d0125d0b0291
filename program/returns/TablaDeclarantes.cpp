/*
 * Serves the declarant list from a compact store: filas_ holds one small record per row, and
 * textos_ the bytes of the tax numbers and names end to end. Cargar fills both from a reader, and
 * Ordenar rearranges only the records, whose offsets into textos_ stay valid. Texto decodes a text
 * when data or another caller asks for it. Rows are addressed by position, which a sort changes,
 * so a caller that must find a declarant again keeps its key and uses FilaDeClave.
 */
#include "program/returns/TablaDeclarantes.h"

#include <algorithm>
#include <numeric>

#include "library/store/LectorDeclarantes.h"
#include "program/shell/principal/ListasImagenes.h"

namespace {

// A stored text's bytes as the list keeps them: a text longer than a
// 16-bit length keeps its first ones (no tax number or name comes near).
std::string_view Medido(QByteArrayView texto) {
  // Fila keeps lengths in 16 bits; without this limit a longer size would wrap there and no longer
  // match the bytes added to textos_.
  return {texto.data(), std::min<size_t>(static_cast<size_t>(texto.size()), UINT16_MAX)};
}

}  // namespace

TablaDeclarantes::TablaDeclarantes(QObject* padre)
    : QAbstractTableModel(padre), icono_(ilsMDI16(12)) {}

int TablaDeclarantes::rowCount(const QModelIndex& padre) const {
  // A valid parent is a cell of this flat table, and cells have no children.
  return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int TablaDeclarantes::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : kColumnas;
}

QVariant TablaDeclarantes::data(const QModelIndex& indice, int rol) const {
  // Turns away an invalid index, one of another model or one out of range before its row is used
  // to reach into filas_.
  if (!checkIndex(indice, CheckIndexOption::IndexIsValid)) return {};
  const auto columna = static_cast<Columna>(indice.column());
  if (rol == Qt::DecorationRole)
    return columna == kIcono ? QVariant::fromValue(icono_) : QVariant();
  if (rol != Qt::DisplayRole || columna == kIcono) return {};
  return Texto(indice.row(), columna);
}

QVariant TablaDeclarantes::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole || seccion < 0 ||
      seccion >= kColumnas)
    return {};
  return titulos_[seccion];
}

bool TablaDeclarantes::setHeaderData(int seccion, Qt::Orientation orientacion,
                                     const QVariant& valor, int rol) {
  if (orientacion != Qt::Horizontal || (rol != Qt::EditRole && rol != Qt::DisplayRole) ||
      seccion < 0 || seccion >= kColumnas)
    return false;
  titulos_[seccion] = valor.toString();
  emit headerDataChanged(orientacion, seccion, seccion);
  return true;
}

// Everything is read into local containers first, so the old rows stay in place if the reading
// throws, and the reset itself only swaps in finished data.
void TablaDeclarantes::Cargar(Kendrum::LectorDeclarantes& lector) {
  std::vector<Fila> filas;
  std::string textos;
  Kendrum::FilaDeclarante leida;
  while (lector.Siguiente(leida)) {
    const std::string_view nif = Medido(leida.nif);
    const std::string_view nombre = Medido(leida.nombre);
    // The size of textos before the two additions is where this row's tax number begins: with 20
    // bytes held, a tax number of 9 bytes lies at 20 and its name at 29.
    filas.push_back({leida.csde, static_cast<uint32_t>(textos.size()),
                     static_cast<uint16_t>(nif.size()), static_cast<uint16_t>(nombre.size())});
    textos += nif;
    textos += nombre;
  }
  textos.shrink_to_fit();
  // Both members change inside one reset, because the offsets in filas_ have a meaning only for
  // the buffer they were made with.
  beginResetModel();
  filas_ = std::move(filas);
  textos_ = std::move(textos);
  endResetModel();
}

std::string_view TablaDeclarantes::Utf8(const Fila& fila, Columna columna) const {
  const std::string_view todo(textos_);
  return columna == kNif ? todo.substr(fila.texto, fila.largoNif)
                         : todo.substr(fila.texto + fila.largoNif, fila.largoNombre);
}

QString TablaDeclarantes::Texto(int fila, Columna columna) const {
  const Fila& f = filas_[static_cast<size_t>(fila)];
  // Key 7 gives "0007", while 12345 keeps its five digits.
  if (columna == kClave) return QStringLiteral("%1").arg(f.clave, 4, 10, QLatin1Char('0'));
  if (columna == kIcono) return {};
  const std::string_view t = Utf8(f, columna);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Searches from the top, since the rows stand in the reader's order or that of the last sort, not
// by key.
int TablaDeclarantes::FilaDeClave(int32_t clave) const {
  for (size_t i = 0; i < filas_.size(); ++i)
    if (filas_[i].clave == clave) return static_cast<int>(i);
  return -1;
}

void TablaDeclarantes::Ordenar(Columna columna) {
  const size_t n = filas_.size();
  // Row numbers are sorted instead of the rows, because the persistent indexes below need to know
  // where each row went.
  std::vector<int> orden(n);
  std::iota(orden.begin(), orden.end(), 0);
  // UTF-8 in byte order is the order of the characters.
  std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
    return Utf8(filas_[static_cast<size_t>(a)], columna) <
           Utf8(filas_[static_cast<size_t>(b)], columna);
  });

  // Has to be sent before filas_ changes: selection models and proxies use it to save their state
  // as persistent indexes of the old layout.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<Fila> ordenadas;
  ordenadas.reserve(n);
  // The inverse of orden, from old row to new: orden {2, 0, 1} gives nuevaFila {1, 2, 0}, so old
  // row 0 is now row 1.
  std::vector<int> nuevaFila(n);
  for (size_t i = 0; i < n; ++i) {
    ordenadas.push_back(filas_[static_cast<size_t>(orden[i])]);
    nuevaFila[static_cast<size_t>(orden[i])] = static_cast<int>(i);
  }
  filas_ = std::move(ordenadas);
  // These indexes still carry the old row numbers, though filas_ is already in the new order,
  // which is why nuevaFila translates them.
  const QModelIndexList antes = persistentIndexList();
  QModelIndexList despues;
  despues.reserve(antes.size());
  for (const QModelIndex& i : antes)
    despues.append(index(nuevaFila[static_cast<size_t>(i.row())], i.column()));
  changePersistentIndexList(antes, despues);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
