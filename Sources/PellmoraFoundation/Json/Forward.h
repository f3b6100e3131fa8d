#pragma once

/// What a record's header needs in order to declare `void describe(Json::Fields& fields)` or a `Codec` of its own.
namespace Pellmora::Json {

class Fields;
class Reader;
class Writer;

template <typename T>
struct Codec;

} // namespace Pellmora::Json
