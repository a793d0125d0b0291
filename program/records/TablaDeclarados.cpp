/*
 * Serves the record list to its views from compact rows, making display values only when a cell is
 * asked for. Loading replaces all the rows within a model reset. Sorting builds one key per row,
 * sorts row numbers instead of rows, and then applies that one permutation to both the rows and
 * the persistent indexes, so that selections follow their records.
 */
#include "program/records/TablaDeclarados.h"

#include <QIcon>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <type_traits>

#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/principal/ListasImagenes.h"

namespace {

// The text as it sorts: capitals or not and accents aside, so that "álava"
// comes before "Bilbo" and neither after "Zubia". The key is kept in UTF-8,
// half the room of UTF-16, whose order it has for every character of the
// basic plane: false, and nothing appended, for a text with a character
// beyond it.
bool AnadirClaveOrden(std::string_view utf8, std::string& claves) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    // Most texts: nothing to decompose, and capitals are plain ones.
    for (const char c : utf8)
      claves.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return true;
  }
  // Form D splits "á" into "a" and a combining accent, which the loop drops: "álava" becomes
  // "ALAVA".
  const QString texto = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
                            .normalized(QString::NormalizationForm_D);
  QString clave;
  clave.reserve(texto.size());
  for (const QChar c : texto) {
    // In UTF-16 a surrogate sorts below U+E000 to U+FFFF, while in UTF-8 the same character sorts
    // above them, so the two orders part here.
    if (c.isSurrogate()) return false;
    if (!c.isMark()) clave.append(c.toUpper());
  }
  claves += clave.toUtf8().toStdString();
  return true;
}

// The same key in UTF-16, for any text.
void AnadirClaveOrden(std::string_view utf8, std::u16string& claves) {
  const QString texto = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
                            .normalized(QString::NormalizationForm_D);
  for (const QChar c : texto)
    if (!c.isMark()) claves.push_back(c.toUpper().unicode());
}

// The rows' order by their keys of column `texto`: every row's key made once,
// all of them in one buffer of `Cadena` characters; false when a key could
// not be made so.
template <class Cadena>
bool OrdenPorClaves(const FilasDeclarados& filas, FilasDeclarados::Texto texto,
                    std::vector<int>& orden) {
  const size_t n = filas.size();
  Cadena claves;
  size_t largo = 0;
  for (size_t i = 0; i < n; ++i) largo += filas.Utf8(i, texto).size();
  claves.reserve(largo);
  // One start more than there are rows, so that a key's length is the next start minus its own:
  // starts 0, 5, 12 give row 1 seven characters from 5.
  std::vector<size_t> inicios(n + 1);
  for (size_t i = 0; i < n; ++i) {
    inicios[i] = claves.size();
    if constexpr (std::is_same_v<Cadena, std::string>) {
      if (!AnadirClaveOrden(filas.Utf8(i, texto), claves)) return false;
    } else {
      AnadirClaveOrden(filas.Utf8(i, texto), claves);
    }
  }
  inicios[n] = claves.size();
  using Vista = std::basic_string_view<typename Cadena::value_type>;
  // The views point into `claves`, so they are taken only once it has stopped growing.
  const auto clave = [&](int fila) {
    const auto f = static_cast<size_t>(fila);
    return Vista(claves).substr(inicios[f], inicios[f + 1] - inicios[f]);
  };
  orden.resize(n);
  std::iota(orden.begin(), orden.end(), 0);
  // Being stable, it keeps rows with equal keys in their present order: sorting by name and then
  // by book leaves the names ordered within each book.
  std::stable_sort(orden.begin(), orden.end(),
                   [&clave](int a, int b) { return clave(a) < clave(b); });
  return true;
}

// Any column other than name and book, the amount included, sorts by the tax number.
FilasDeclarados::Texto TextoDe(TablaDeclarados::Columna columna) {
  switch (columna) {
    case TablaDeclarados::kNombre:
      return FilasDeclarados::kNombre;
    case TablaDeclarados::kLibro:
      return FilasDeclarados::kLibro;
    default:
      return FilasDeclarados::kNif;
  }
}

}  // namespace

int TablaDeclarados::rowCount(const QModelIndex& padre) const {
  // A table has no child rows, so a valid parent answers 0.
  return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int TablaDeclarados::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : kColumnas;
}

QVariant TablaDeclarados::data(const QModelIndex& indice, int rol) const {
  // The row is used below to index the rows without a further bounds check, so a foreign or
  // outdated index must stop here.
  if (!checkIndex(indice, CheckIndexOption::IndexIsValid)) return {};
  const auto fila = static_cast<size_t>(indice.row());
  if (rol == kRolClave) return filas_.Clave(fila);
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
      return QString::number(filas_.Clave(fila));
    case kNif:
      return filas_.Cadena(fila, FilasDeclarados::kNif);
    case kNombre:
      return filas_.Cadena(fila, FilasDeclarados::kNombre);
    case kLibro:
      return filas_.Cadena(fila, FilasDeclarados::kLibro);
    case kOperacion:
      return filas_.Cadena(fila, FilasDeclarados::kOperacion);
    default:
      return FormatoNumero(filas_.Importe(fila), QStringLiteral("#,###,###,###,##0.00"));
  }
}

void TablaDeclarados::Cargar(FilasDeclarados filas) {
  beginResetModel();
  filas_ = std::move(filas);
  endResetModel();
}

void TablaDeclarados::Cargar(const std::vector<FilaDeclarado>& filas) {
  FilasDeclarados compactas;
  compactas.Reservar(filas.size());
  const auto vista = [](const QByteArray& texto) {
    return std::string_view(texto.constData(), static_cast<size_t>(texto.size()));
  };
  for (const FilaDeclarado& f : filas) {
    // These arrays own the bytes that the views handed to `Anadir` point to, and must last until
    // it has copied them.
    const QByteArray textos[] = {f.nif.toUtf8(), f.nombre.toUtf8(), f.libro.toUtf8(),
                                 f.operacion.toUtf8()};
    compactas.Anadir(f.clave,
                     {vista(textos[0]), vista(textos[1]), vista(textos[2]), vista(textos[3])},
                     f.importe);
  }
  Cargar(std::move(compactas));
}

// A linear search in the order shown; -1 when no row has the key.
int TablaDeclarados::FilaDeClave(int32_t clave) const {
  for (size_t i = 0; i < filas_.size(); ++i)
    if (filas_.Clave(i) == clave) return static_cast<int>(i);
  return -1;
}

void TablaDeclarados::Ordenar(Columna columna) {
  const FilasDeclarados::Texto texto = TextoDe(columna);
  const size_t n = filas_.size();
  std::vector<int> orden;
  // A failed first attempt leaves `orden` empty, since it is filled only after all the keys are
  // made.
  if (!OrdenPorClaves<std::string>(filas_, texto, orden))
    OrdenPorClaves<std::u16string>(filas_, texto, orden);

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> nuevaFila(n);
  // `orden` goes from new row to old, and the indexes need old to new: {2, 0, 1} gives {1, 2, 0}.
  // It is inverted before `Reordenar` takes `orden` over.
  for (size_t i = 0; i < n; ++i) nuevaFila[static_cast<size_t>(orden[i])] = static_cast<int>(i);
  filas_.Reordenar(std::move(orden));
  // Read after the signal above, because views may create persistent indexes in answer to it.
  const QModelIndexList antes = persistentIndexList();
  QModelIndexList despues;
  despues.reserve(antes.size());
  for (const QModelIndex& i : antes)
    despues.append(index(nuevaFila[static_cast<size_t>(i.row())], i.column()));
  changePersistentIndexList(antes, despues);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
