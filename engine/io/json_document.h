#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON text read in one pass into one flat list of values, for the files the game reads at
/// start-up. A general document tree allocates for every value and every key; a record of
/// 100,000 completed levels took tens of milliseconds that way. Here a text without escapes
/// points into the source, escaped texts share one buffer, and the values sit in one array.
///
/// It accepts exactly the texts a strict JSON parser accepts: UTF-8 is checked, lone
/// surrogates are refused, a number too large for a double is refused, an optional byte-order
/// mark may open the text, and nothing but white space (up to a NUL byte) may follow the
/// value. Read-only: the
/// source text must outlive the document.
class JsonDocument {
  struct Node;

 public:
  enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  /// One value of the document, cheap to copy, valid while the document lives. A value that
  /// was not found is empty (false).
  class Value {
   public:
    Value() = default;
    explicit operator bool() const { return doc_ != nullptr; }

    Kind kind() const { return At().kind; }
    bool is_object() const { return kind() == Kind::Object; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_string() const { return kind() == Kind::String; }
    bool is_boolean() const { return kind() == Kind::Boolean; }
    /// An integer that fits 64 bits, signed or not.
    bool is_integer() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }
    bool is_unsigned() const { return kind() == Kind::Unsigned; }
    /// "null", "boolean", "number", "string", "array" or "object".
    const char* type_name() const;

    bool boolean() const { return At().boolean; }
    int64_t integer() const { return At().integer; }
    uint64_t unsigned_integer() const { return At().unsignedInteger; }
    std::string_view text() const;
    /// Members of an object, items of an array.
    size_t size() const { return At().count; }

    /// The member of an object with that key (the last one when the key repeats), or empty.
    Value Find(std::string_view key) const;

    struct Member;
    template <bool kMembers>
    class Range;
    /// The items of an array, in order.
    Range<false> items() const;
    /// The members of an object, in order (a repeated key appears each time).
    Range<true> members() const;

   private:
    friend class JsonDocument;
    Value(const JsonDocument* doc, uint32_t index) : doc_(doc), index_(index) {}
    const JsonDocument::Node& At() const;

    const JsonDocument* doc_ = nullptr;
    uint32_t index_ = 0;
  };

  /// Reads `text`; false (and an empty document) when it is not one whole JSON value.
  bool Parse(std::string_view text);
  /// The value the text holds; empty when the text did not parse.
  Value root() const { return nodes_.empty() ? Value() : Value(this, 0); }

 private:
  struct Span {
    uint32_t offset, length;
  };
  struct Node {
    Kind kind = Kind::Null;
    bool decoded = false;  // a text held in decoded_ rather than in the source
    uint32_t end = 0;      // the index after this value and everything inside it
    union {
      bool boolean;
      int64_t integer = 0;
      uint64_t unsignedInteger;
      uint32_t count;  // items of an array, members of an object
      Span span;
    };
  };
  class Reader;

  std::string_view source_;
  std::string decoded_;  // texts with escapes, after decoding
  std::vector<Node> nodes_;
};

struct JsonDocument::Value::Member {
  Value key, value;
};

/// Steps from one item (or member) of an array (or object) to the next by the index after it.
template <bool kMembers>
class JsonDocument::Value::Range {
 public:
  class iterator {
   public:
    auto operator*() const {
      if constexpr (kMembers)
        return Member{{doc_, index_}, {doc_, index_ + 1}};
      else
        return Value(doc_, index_);
    }
    iterator& operator++() {
      index_ = doc_->nodes_[kMembers ? index_ + 1 : index_].end;
      return *this;
    }
    bool operator!=(const iterator& other) const { return index_ != other.index_; }

   private:
    friend class Range;
    iterator(const JsonDocument* doc, uint32_t index) : doc_(doc), index_(index) {}
    const JsonDocument* doc_;
    uint32_t index_;
  };
  iterator begin() const { return {doc_, first_}; }
  iterator end() const { return {doc_, end_}; }

 private:
  friend class Value;
  Range(const JsonDocument* doc, uint32_t first, uint32_t end)
      : doc_(doc), first_(first), end_(end) {}
  const JsonDocument* doc_;
  uint32_t first_, end_;
};

inline const JsonDocument::Node& JsonDocument::Value::At() const {
  return doc_->nodes_[index_];
}

inline JsonDocument::Value::Range<false> JsonDocument::Value::items() const {
  return {doc_, index_ + 1, At().end};
}

inline JsonDocument::Value::Range<true> JsonDocument::Value::members() const {
  return {doc_, index_ + 1, At().end};
}

}  // namespace engine
