#pragma once
// Records are plain field holders whose wire form is declared once, as data: an ordered
// table of (element name, kind, property). RequestVO builds documents and ResponseVO
// parses replies from that table; no record builds or parses its own document. Every
// table is registered by class name (RecordRegistry) with its factory and parent.
//
// A record: QORV_RECORD(Class, Base) in the class, QORV_FIELDS(Class, fields...) in the
// source. QORV_S is a string field (QString), QORV_R a record field (std::shared_ptr<T>),
// QORV_L a list field (QList<std::shared_ptr<T>>). Nil and empty strings stay distinct.
// secretField(QORV_S(...)) masks a value whose element name does not say it is secret;
// QORV_QUERY and QORV_ACTION (RequestVO.h) name a request's protocol, reply class and kind.
//   class LogonReqVO : public RequestVO {
//       QORV_RECORD(LogonReqVO, RequestVO)
//       QORV_QUERY("user_login", LogonRepVO)
//   public:
//       QString userID, password;
//   };
//   QORV_FIELDS(LogonReqVO, QORV_S("U", userID), QORV_S("PASSWORD", password))
//
// A derived record's table starts with its base's fields; it lists only its own:
//   class MemberSessionRequestVO : public RequestVO { QORV_RECORD(MemberSessionRequestVO, RequestVO) ... };
//   class FocusRequestVO : public MemberSessionRequestVO { QORV_RECORD(FocusRequestVO, MemberSessionRequestVO) ... };
//   QORV_FIELDS(MemberSessionRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID))
//   QORV_FIELDS(FocusRequestVO, QORV_S("HYBH", memberID))      // SFSBM, SESSIONID, HYBH
// Every result derives from ResponseResultVO, whose table holds RETCODE and MESSAGE.
//
// A twin: a module gives a shared family its own class names, one line in the header and
// one in the source per class. The twin's name is its description's and className()'s;
// nested records, rows and a request's reply come as the module's twins of the declared
// classes (the prefix swap read off the twin's and template's names).
//   QORV_TWIN(TimebargainM6_OrderQueryRequestVO, M6Trade_OrderQueryRequestVO);   // header
//   QORV_TWIN_FIELDS(TimebargainM6_OrderQueryRequestVO)                          // source
// A module whose twin has more elements, not all at the end, derives from the template's
// class and declares its whole table in wire order, inherited members included; it is a
// twin all the same (its reply and rows are the module's classes). A table that leaves out
// a member of its base is reported by RecordRegistry::problems().
//   class DirectSellM6_OrderRequestVO : public M6Trade_OrderRequestVO {
//       QORV_RECORD(DirectSellM6_OrderRequestVO, M6Trade_OrderRequestVO)
//   public:
//       QString marketID;
//   };
//   QORV_TWIN_WHOLE_FIELDS(DirectSellM6_OrderRequestVO, QORV_S("U", userID), QORV_S("MI", marketID), QORV_S("SI", sessionID))
//
// A list protocol ("RESULT" and "RESULTLIST" of "REC" rows) declares only its row, result
// and request; the reply is generic and its holder is named <Reply minus "VO">ResultListVO:
//   QORV_LIST_REPLY(FocusListResponseVO, FocusListResultVO, FocusRowVO);   // header
//   QORV_LIST_REPLY_FIELDS(FocusListResponseVO)                           // source
//   reply->resultList->recs is the QList of rows.
//
// A description format goes with the table, as its last argument (inherited by derived
// tables): QORV_BRACKET(skipped...) "<Class[a=1,b=2]>", QORV_ROW_SKIPPING(skipped...)
// "<Class a=1>", QORV_LABELLED("retCode", "message", ...) labels for the table's fields
// in order, QORV_RESULT_FORM("message") "<Class[retCode=0,message=...,further=...]>",
// QORV_OBJECT_FORM "<Class: 0x...>". Without one a record prints the row form and a
// result the result form. A skipped property the table lacks, or a label past its end,
// is reported by RecordRegistry::problems() (checked by the sweep test).
//   QORV_FIELDS(Framework_GetnumResponseResultVO, QORV_S("NUM", num), QORV_LABELLED("retCode", "message", "num"))
// A description that follows no pattern stays a description() override.
//
// Headers include HttpTrade/RecordCore.h (the class, QORV_RECORD, twins, list replies);
// only sources that declare tables include this file, so an edit here rebuilds those alone.

#include "HttpTrade/RecordCore.h"

#include <initializer_list>
#include <type_traits>

namespace qorv {

namespace detail {
// What a table declaration lists. Plain data only: a table of many fields compiles to a
// few stores, and the strings are made once, when the table is built.
struct FieldDecl {
    const char* element;
    const char* property;
    FieldKind kind;
    signed char secret;     // -1: by element name, 0: plain, 1: secret
    StringMember text;
    ErasedMember member;
    const RowOps* ops;
    TableGetter declared;
};
struct FormatDecl {
    DescriptionFormat::Kind kind;
    const char* names;         // the quoted names as written: "\"a\", \"b\""
    const char* messageLabel;
};
struct TableItem {
    constexpr TableItem(const FieldDecl& f) : field(f), isField(true) {}
    constexpr TableItem(const FormatDecl& d) : format(d) {}
    FieldDecl field{};
    FormatDecl format{};
    bool isField = false;
};
} // namespace detail

// Marks a field as secret so it is masked in descriptions and logged documents even when
// its element name does not say "password": challenge answers "A", security answers "A1",
// SMS codes, outside-service tokens.
constexpr detail::FieldDecl secretField(detail::FieldDecl f)
{
    f.secret = 1;
    return f;
}

// A field whose element name reads like a credential elsewhere but holds plain data here
// (the phone number "P" of the identity reply).
constexpr detail::FieldDecl plainField(detail::FieldDecl f)
{
    f.secret = 0;
    return f;
}

namespace detail {


// Only what a field of its kind needs is instantiated: a list's operations cost a
// container instantiation per row type.
template <typename T>
struct RecordOps {
    using Ptr = std::shared_ptr<T> Record::*;
    static Record* get(const Record& o, ErasedMember m) { return (o.*reinterpret_cast<Ptr>(m)).get(); }
    static bool set(Record& o, ErasedMember m, const std::shared_ptr<Record>& v)
    {
        auto typed = std::dynamic_pointer_cast<T>(v);
        if (!typed) return false;
        o.*reinterpret_cast<Ptr>(m) = std::move(typed);
        return true;
    }
    static constexpr RowOps table{&get, &set, nullptr, nullptr, nullptr, nullptr};
};

template <typename T>
struct ListOps {
    using Ptr = QList<std::shared_ptr<T>> Record::*;
    static qsizetype size(const Record& o, ErasedMember m) { return (o.*reinterpret_cast<Ptr>(m)).size(); }
    static Record* at(const Record& o, ErasedMember m, qsizetype i) { return (o.*reinterpret_cast<Ptr>(m)).at(i).get(); }
    static bool append(Record& o, ErasedMember m, const std::shared_ptr<Record>& row)
    {
        auto typed = std::dynamic_pointer_cast<T>(row);
        if (!typed) return false;
        (o.*reinterpret_cast<Ptr>(m)).append(std::move(typed));
        return true;
    }
    static std::shared_ptr<Record> make() { return std::make_shared<T>(); }
    static constexpr RowOps table{nullptr, nullptr, &size, &at, &append, &make};
};

template <typename C, typename T>
FieldDecl recordField(const char* element, const char* property, std::shared_ptr<T> C::*m,
                      TableGetter declared = &T::staticFieldTable)
{
    const auto base = static_cast<std::shared_ptr<T> Record::*>(m);
    return {element, property, FieldKind::Record, -1, nullptr, reinterpret_cast<ErasedMember>(base), &RecordOps<T>::table,
            declared};
}

template <typename C, typename T>
FieldDecl listField(const char* element, const char* property, QList<std::shared_ptr<T>> C::*m)
{
    const auto base = static_cast<QList<std::shared_ptr<T>> Record::*>(m);
    return {element, property, FieldKind::List, -1, nullptr, reinterpret_cast<ErasedMember>(base), &ListOps<T>::table,
            &T::staticFieldTable};
}

template <typename Base>
const FieldTable* parentTable()
{
    if constexpr (Base::kQorvHasTable) return &Base::staticFieldTable();
    else return nullptr;
}

template <typename C>
Factory factoryOf()
{
    // One shared_ptr<Record> instantiation serves every class; rows, made many at a time,
    // are made by their list's operations instead.
    if constexpr (std::is_abstract_v<C> || !std::is_default_constructible_v<C>) return nullptr;
    else return [](const FieldTable&) { return std::shared_ptr<Record>(static_cast<Record*>(new C)); };
}

QString listHolderNameOf(const char* replyClass);

} // namespace detail

} // namespace qorv


#define QORV_FIELDS_WITH(Class, TwinOf, Holder, ...) QORV_FIELDS_TABLE(Class, TwinOf, Holder, false, __VA_ARGS__)
#define QORV_FIELDS_TABLE(Class, TwinOf, Holder, Whole, ...)                                                        \
    const ::qorv::FieldTable& Class::staticFieldTable()                                                           \
    {                                                                                                             \
        using Self [[maybe_unused]] = Class;                                                                      \
        static_assert(std::is_base_of_v<Class::RecordParent, Class>, #Class " does not derive from its parent");  \
        static const ::qorv::FieldTable table(#Class, ::qorv::detail::parentTable<Class::RecordParent>(),        \
                                              ::qorv::detail::factoryOf<Class>(), {__VA_ARGS__}, TwinOf, Holder, \
                                              Whole);                                                             \
        return table;                                                                                             \
    }                                                                                                             \
    const ::qorv::FieldTable& Class::fieldTable() const { return staticFieldTable(); }                            \
    [[maybe_unused]] static const bool qorvRegistered_##Class = ::qorv::RecordRegistry::add(Class::staticFieldTable());

#define QORV_FIELDS(Class, ...) QORV_FIELDS_WITH(Class, nullptr, nullptr __VA_OPT__(, ) __VA_ARGS__)

#define QORV_S(element, member)                                                                           \
    ::qorv::detail::FieldDecl{element, #member, ::qorv::FieldKind::String, -1,                                 \
                              static_cast<::qorv::detail::StringMember>(&Self::member), nullptr, nullptr, nullptr}
#define QORV_R(element, member) ::qorv::detail::recordField(element, #member, &Self::member)
#define QORV_L(element, member) ::qorv::detail::listField(element, #member, &Self::member)

// Description formats, given as the last argument of QORV_FIELDS.
#define QORV_DESCRIBED_AS(kind, names, label) \
    ::qorv::detail::FormatDecl{::qorv::DescriptionFormat::Kind::kind, names, label}
#define QORV_BRACKET(...) QORV_DESCRIBED_AS(Bracket, #__VA_ARGS__, nullptr)
#define QORV_ROW_SKIPPING(...) QORV_DESCRIBED_AS(Row, #__VA_ARGS__, nullptr)
#define QORV_LABELLED(...) QORV_DESCRIBED_AS(Labelled, #__VA_ARGS__, nullptr)
#define QORV_RESULT_FORM(messageLabel) QORV_DESCRIBED_AS(Result, "", messageLabel)
#define QORV_OBJECT_FORM QORV_DESCRIBED_AS(Object, "", nullptr)

#define QORV_TWIN_FIELDS(Twin) QORV_FIELDS_WITH(Twin, &Twin::RecordParent::staticFieldTable(), nullptr)
// A twin with more elements, declared as a whole (see the header comment).
#define QORV_TWIN_WHOLE_FIELDS(Twin, ...) \
    QORV_FIELDS_TABLE(Twin, &Twin::RecordParent::staticFieldTable(), nullptr, true, __VA_ARGS__)

#define QORV_LIST_REPLY_FIELDS(Reply)                                                                                  \
    const ::qorv::FieldTable& Reply::staticListTable()                                                                 \
    {                                                                                                                  \
        using Self [[maybe_unused]] = ::qorv::RecordListVO<Reply::RowType>;                                            \
        static const ::qorv::FieldTable table(::qorv::detail::listHolderNameOf(#Reply), nullptr, &Self::make,          \
                                              {QORV_L("REC", recs)});                                                  \
        return table;                                                                                                  \
    }                                                                                                                  \
    QORV_FIELDS_WITH(Reply, nullptr, &Reply::staticListTable(), QORV_R("RESULT", result),                              \
                     ::qorv::detail::recordField("RESULTLIST", "resultList", &Self::resultList, &Reply::staticListTable))
