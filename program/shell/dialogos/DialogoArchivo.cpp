#include "program/shell/dialogos/DialogoArchivo.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/TextosQt.h"

namespace {

// Columns of Qt's file-system model.
constexpr int kColumnaTamano = 1;
constexpr int kColumnaTipo = 2;
constexpr int kColumnaFecha = 3;

// Names of the filters of FiltrarFicherosTexto.
constexpr int kTodosLosFicheros = 720;
constexpr int kFicherosTexto = 721;

// The first size, in characters and lines of the dialog's font, fits a usual
// listing (names of some forty characters) before Qt has read the folder.
constexpr int kCaracteresDeAncho = 110;
constexpr int kLineasDeAlto = 28;

// Writes the size, type and date columns in the interface language: Qt writes
// them in the system's (dates, sizes) and in the mime database's language
// (types), whatever the program shows.
class ColumnasEnIdioma : public QIdentityProxyModel {
 public:
  ColumnasEnIdioma(int32_t idioma, QObject* propietario)
      : QIdentityProxyModel(propietario),
        locale_(LocaleIdioma(idioma)),
        formatoFecha_(FormatoFechaHora(idioma)) {}

  QVariant data(const QModelIndex& indice, int rol) const override {
    QVariant deQt = QIdentityProxyModel::data(indice, rol);
    const auto* archivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    // An empty cell is one Qt has not read yet, or one that has nothing to say.
    if (rol != Qt::DisplayRole || !archivos || deQt.toString().isEmpty()) return deQt;
    const QModelIndex origen = mapToSource(indice);
    switch (indice.column()) {
      case kColumnaTamano:
        return locale_.formattedDataSize(archivos->size(origen));
      case kColumnaTipo:
        return Tipo(archivos->fileInfo(origen));
      case kColumnaFecha:
        return locale_.toString(archivos->lastModified(origen), formatoFecha_);
      default:
        return deQt;
    }
  }

 private:
  // Qt's own words for a folder and a file, in the file dialog's translation.
  static QString Tipo(const QFileInfo& info) {
    if (info.isDir()) return QCoreApplication::translate("QFileDialog", "Folder");
    if (info.suffix().isEmpty()) return QCoreApplication::translate("QFileDialog", "File");
    return QCoreApplication::translate("QFileDialog", "%1 File").arg(info.suffix().toUpper());
  }

  QLocale locale_;
  QString formatoFecha_;
};

QTreeView* VistaDetalle(QFileDialog& dialogo) { return dialogo.findChild<QTreeView*>(); }

// The splitter between the list of places (left) and the listing.
QSplitter* Division(QFileDialog& dialogo) {
  auto* division = dialogo.findChild<QSplitter*>();
  return division && division->count() > 1 ? division : nullptr;
}

}  // namespace

DialogoArchivo::DialogoArchivo(QWidget* propietario, int32_t idioma, const QString& titulo,
                               const QString& carpeta)
    : QFileDialog(propietario, titulo, carpeta), idioma_(idioma) {
  setOption(QFileDialog::DontUseNativeDialog);
  setViewMode(QFileDialog::Detail);
  setProxyModel(new ColumnasEnIdioma(idioma, this));
  if (QTreeView* vista = VistaDetalle(*this)) {
    // Every column as wide as its widest text; a name too long for the
    // screen scrolls instead of being cut.
    vista->header()->setStretchLastSection(false);
    vista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  }
  if (QSplitter* division = Division(*this)) {
    // Width the dialog gains goes to the listing.
    division->setStretchFactor(0, 0);
    division->setStretchFactor(1, 1);
  }
  const QFontMetrics medidas(font());
  resize(qMax(sizeHint().width(), kCaracteresDeAncho * medidas.averageCharWidth()),
         qMax(sizeHint().height(), kLineasDeAlto * medidas.height()));
  if (auto* archivos = findChild<QFileSystemModel*>())
    connect(archivos, &QFileSystemModel::directoryLoaded, this, &DialogoArchivo::AjustarAncho);
}

void DialogoArchivo::FiltrarFicherosTexto() {
  setNameFilters({TablaCadenas::Texto(idioma_ + kTodosLosFicheros),
                  TablaCadenas::Texto(idioma_ + kFicherosTexto)});
}

void DialogoArchivo::showEvent(QShowEvent* evento) {
  QFileDialog::showEvent(evento);
  AjustarAncho();
}

void DialogoArchivo::AjustarAncho() {
  QTreeView* vista = VistaDetalle(*this);
  if (!vista || !isVisible()) return;
  vista->header()->resizeSections(QHeaderView::ResizeToContents);
  int falta = vista->header()->length() - vista->viewport()->width();
  // The places beside the listing ("Computer", the home folder) show whole
  // too; room they do not need goes to a listing that lacks it.
  QSplitter* division = Division(*this);
  auto* lugares = division ? qobject_cast<QAbstractItemView*>(division->widget(0)) : nullptr;
  if (lugares) {
    const int necesita = lugares->sizeHintForColumn(0) + 2 * lugares->frameWidth();
    lugares->setMinimumWidth(necesita);
    QList<int> anchos = division->sizes();
    const int sobra = anchos[0] - necesita;
    const int cede = sobra < 0 ? sobra : qMin(sobra, qMax(falta, 0));
    anchos[0] -= cede;
    anchos[1] += cede;
    division->setSizes(anchos);
    falta -= cede;
  }
  if (falta <= 0) return;
  const QScreen* pantalla = screen();
  const int maximo = pantalla ? pantalla->availableGeometry().width() : width() + falta;
  resize(qMin(width() + falta, maximo), height());
}
