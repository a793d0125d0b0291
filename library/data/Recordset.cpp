/*
 * Reads a prepared statement forward, one row at a time, and switches to a copy in memory once the
 * cursor has to go back. While streaming, the current row lives in the statement itself; after
 * Materializar, moves and reads use filas_ and posicion_. The statement is marked enUso from
 * construction until Close, which the destructor also calls. Cell reads check for a current row
 * first and then the column subscript.
 */
#include "library/data/Recordset.h"

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/Sentencia.h"

namespace Kendrum {

Recordset::Recordset(std::shared_ptr<Sentencia> sentencia, std::function<void(Recordset*)> alCerrar)
    : sentencia_(std::move(sentencia)), alCerrar_(std::move(alCerrar)) {
  sentencia_->enUso = true;
  const int columnas = sentencia_->CantidadColumnas();
  nombres_.reserve(columnas);
  for (int k = 0; k < columnas; ++k) nombres_.push_back(sentencia_->NombreColumna(k));
  // Stepping here lets EsFin and RecordCount answer before the first move: an empty result starts
  // with finStream_ true and vistas_ 0.
  if (sentencia_->Paso())
    vistas_ = 1;
  else
    finStream_ = true;
}

Recordset::~Recordset() { Close(); }

bool Recordset::EsFin() const {
  if (enMemoria_) return posicion_ >= static_cast<int>(filas_.size());
  return finStream_ || !sentencia_;
}

int Recordset::RecordCount() const {
  return enMemoria_ ? static_cast<int>(filas_.size()) : vistas_;
}

QString Recordset::NombreCampo(int k) const {
  if (k < 0 || k >= CantidadCampos()) LanzarFallo(FalloSubindice);
  return nombres_[k];
}

void Recordset::MoveNext() {
  if (EsFin()) LanzarFallo(FalloSinRegistroActual);
  ++posicion_;
  if (enMemoria_) return;
  if (sentencia_->Paso())
    ++vistas_;
  else
    finStream_ = true;
}

// Collects the whole result in filas_ and leaves posicion_ for the caller to set. On the first
// streamed row the loop simply starts with that row; on the third row of five the statement is run
// again, so that all five are stored.
void Recordset::Materializar() {
  if (enMemoria_) return;
  if (!sentencia_) LanzarFallo(FalloSinRegistroActual);
  // Rows before the current one were not kept: run the statement again from
  // its start (its values stay bound) so the whole result is here.
  const int columnas = CantidadCampos();
  if (posicion_ > 0 || finStream_) {
    sentencia_->Reiniciar();
    finStream_ = !sentencia_->Paso();
  }
  while (!finStream_) {
    std::vector<QVariant> fila(columnas);
    for (int k = 0; k < columnas; ++k) fila[k] = sentencia_->Columna(k);
    filas_.push_back(std::move(fila));
    finStream_ = !sentencia_->Paso();
  }
  enMemoria_ = true;
  // Ends the run inside SQLite, since later reads come from filas_; enUso stays set until Close.
  sentencia_->Reiniciar();
}

void Recordset::MoveFirst() {
  if (!enMemoria_ && posicion_ == 0) return;
  Materializar();
  posicion_ = 0;
}

void Recordset::MoveLast() {
  Materializar();
  posicion_ = filas_.empty() ? 0 : static_cast<int>(filas_.size()) - 1;
}

QVariant Recordset::Campo(int k) const {
  if (EsFin()) LanzarFallo(FalloSinRegistroActual);
  if (k < 0 || k >= CantidadCampos()) LanzarFallo(FalloSubindice);
  if (enMemoria_) return filas_[posicion_][k];
  return sentencia_->Columna(k);
}

int Recordset::Indice(const QString& nombre) const {
  for (int k = 0; k < CantidadCampos(); ++k)
    if (nombres_[k].compare(nombre, Qt::CaseInsensitive) == 0) return k;
  LanzarFallo(FalloSubindice, nombre);
}

QVariant Recordset::Campo(const QString& nombre) const { return Campo(Indice(nombre)); }

void Recordset::TextoCampo(int k, QString& destino) const {
  if (EsFin()) LanzarFallo(FalloSinRegistroActual);
  if (k < 0 || k >= CantidadCampos()) LanzarFallo(FalloSubindice);
  if (!enMemoria_) {
    sentencia_->TextoColumna(k, destino);
    return;
  }
  const QVariant& v = filas_[posicion_][k];
  destino = v.isNull() ? QString() : Valor::DeQVariant(v).Texto();
}

QByteArrayView Recordset::Utf8Campo(int k) const {
  if (EsFin()) LanzarFallo(FalloSinRegistroActual);
  if (k < 0 || k >= CantidadCampos()) LanzarFallo(FalloSubindice);
  if (!enMemoria_) return sentencia_->Utf8Columna(k);
  // One buffer per column, so reading a second column leaves the view of the first one valid.
  utf8_.resize(nombres_.size());
  utf8_[k] = filas_[posicion_][k].toString().toUtf8();
  return utf8_[k];
}

int64_t Recordset::EnteroCampo(int k) const {
  if (EsFin()) LanzarFallo(FalloSinRegistroActual);
  if (k < 0 || k >= CantidadCampos()) LanzarFallo(FalloSubindice);
  if (!enMemoria_) return sentencia_->EnteroColumna(k);
  // A real number goes toward zero, as the engine reads it.
  const QVariant& v = filas_[posicion_][k];
  // 2.7 gives 2 here, where QVariant's own conversion would round it to 3.
  if (v.typeId() == QMetaType::Double) return static_cast<int64_t>(v.toDouble());
  return v.toLongLong();
}

double Recordset::RealCampo(int k) const {
  if (EsFin()) LanzarFallo(FalloSinRegistroActual);
  if (k < 0 || k >= CantidadCampos()) LanzarFallo(FalloSubindice);
  if (!enMemoria_) return sentencia_->RealColumna(k);
  return filas_[posicion_][k].toDouble();
}

void Recordset::Close() {
  if (!sentencia_) return;
  sentencia_->Reiniciar();
  sentencia_->enUso = false;
  // Dropped before the callback, so a nested Close returns at once. Rows already in memory stay
  // readable afterwards, while a streaming recordset answers EsFin with true.
  sentencia_.reset();
  if (alCerrar_) alCerrar_(this);
  alCerrar_ = nullptr;
}

}  // namespace Kendrum
