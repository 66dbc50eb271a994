/*
 * Describes component classes at run time, so that their fields can be dumped, loaded, copied and
 * remapped by name and their operations called by name. TypeRegistry::Add makes a TypeInfo with a
 * factory for the class, then hands it through a TypeBuilder to the class's own Describe, which
 * appends the fields and operations. Callers find the TypeInfo by name, by type or from a
 * component, and work through the virtual calls of FieldInfo. Those calls take a plain Component
 * and cast it unchecked, so a component must be paired with the description of its own class.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FieldTraits.h"

namespace platform {

class Component;
class GameObject;
class Scene;

enum class FieldAccess { PUBLIC, PRIVATE };

// One named field of a registered type: how to dump, load, copy and remap it.
class FieldInfo {
 public:
  FieldInfo(std::string fieldName, FieldAccess fieldAccess) : name(std::move(fieldName)), access(fieldAccess) {}
  virtual ~FieldInfo() = default;
  virtual Json Dump(const Component& c, const DumpContext& ctx) const = 0;
  virtual bool Load(Component& c, const Json& j, LoadContext& ctx) const = 0;
  virtual void Copy(const Component& from, Component& to) const = 0;
  virtual void Remap(Component& c, const RemapTable& table) const = 0;
  virtual bool HasUnsetReference(const Component& c) const = 0;
  // A plain member can be assigned, hence the default; PropertyField answers by whether it has a
  // setter.
  virtual bool writable() const { return true; }

  std::string name;
  FieldAccess access;
  // Public references must be set by content unless the field says they may stay empty.
  bool optional = false;
};

struct OperationInfo {
  std::string name;
  bool takesInt = false;
  // One signature serves both kinds of operation: when takesInt is false the int is ignored, so a
  // caller may pass 0.
  std::function<void(Component&, int)> call;
};

struct TypeInfo {
  std::string name;
  // std::type_index has no default constructor, so a description starts out as void.
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  // Held by pointer so that a FieldInfo& handed out while describing stays valid as the vector
  // grows. Operations are held by value and do move when more are added.
  std::vector<std::unique_ptr<FieldInfo>> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
};

// B is the class that declares the member and C the one being described. They differ for an
// inherited member, because &Derived::x has the type V Base::* when x is declared in Base.
template <class C, class B, class V>
class MemberField final : public FieldInfo {
 public:
  MemberField(std::string n, FieldAccess a, V B::*member) : FieldInfo(std::move(n), a), member_(member) {}
  Json Dump(const Component& c, const DumpContext& ctx) const override { return FieldTraits<V>::Dump(Get(c), ctx); }
  // Loads straight into the member, so what a failed load leaves there is up to FieldTraits<V>.
  // PropertyField differs: it sets nothing on failure.
  bool Load(Component& c, const Json& j, LoadContext& ctx) const override {
    return FieldTraits<V>::Load(Get(c), j, ctx);
  }
  void Copy(const Component& from, Component& to) const override { Get(to) = Get(from); }
  void Remap(Component& c, const RemapTable& table) const override { FieldTraits<V>::Remap(Get(c), table); }
  bool HasUnsetReference(const Component& c) const override { return FieldTraits<V>::HasUnsetReference(Get(c)); }

 private:
  // The static_cast checks nothing at run time; passing a component that is not a C is undefined
  // behaviour.
  V& Get(Component& c) const { return static_cast<C&>(c).*member_; }
  const V& Get(const Component& c) const { return static_cast<const C&>(c).*member_; }
  V B::*member_;
};

// A field reached through functions instead of a member pointer. Changes are made on a local copy
// and handed back through the setter, so whatever the setter does besides storing also happens on
// load, copy and remap.
template <class C, class V>
class PropertyField final : public FieldInfo {
 public:
  using Getter = std::function<V(const C&)>;
  using Setter = std::function<void(C&, const V&)>;
  PropertyField(std::string n, FieldAccess a, Getter get, Setter set)
      : FieldInfo(std::move(n), a), get_(std::move(get)), set_(std::move(set)) {}
  Json Dump(const Component& c, const DumpContext& ctx) const override {
    return FieldTraits<V>::Dump(get_(static_cast<const C&>(c)), ctx);
  }
  bool Load(Component& c, const Json& j, LoadContext& ctx) const override {
    // Loading a read-only field is an error the content must hear about, while Copy and Remap skip
    // it quietly, so a component with read-only fields can still be copied.
    if (!set_) return ctx.Fail("the field is read-only");
    // Starting from the current value means V needs no default constructor, and parts the loader
    // does not touch keep what they had. The setter runs after a successful load, so bad input
    // leaves the component unchanged.
    V value = get_(static_cast<const C&>(c));
    if (!FieldTraits<V>::Load(value, j, ctx)) return false;
    set_(static_cast<C&>(c), value);
    return true;
  }
  void Copy(const Component& from, Component& to) const override {
    if (set_) set_(static_cast<C&>(to), get_(static_cast<const C&>(from)));
  }
  void Remap(Component& c, const RemapTable& table) const override {
    if (!set_) return;
    V value = get_(static_cast<const C&>(c));
    FieldTraits<V>::Remap(value, table);
    set_(static_cast<C&>(c), value);
  }
  bool HasUnsetReference(const Component& c) const override {
    return FieldTraits<V>::HasUnsetReference(get_(static_cast<const C&>(c)));
  }
  bool writable() const override { return static_cast<bool>(set_); }

 private:
  Getter get_;
  Setter set_;
};

// Describes one class: `static void Describe(TypeBuilder<MyBehaviour>& t)`.
template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A public field: set by content, shown in dumps.
  template <class V, class B>
  FieldInfo& Field(std::string name, V B::*member) {
    return Add(std::make_unique<MemberField<C, B, V>>(std::move(name), FieldAccess::PUBLIC, member));
  }
  // A public reference that content may leave empty.
  template <class V, class B>
  FieldInfo& OptionalField(std::string name, V B::*member) {
    FieldInfo& f = Field(std::move(name), member);
    // Field returns the stored FieldInfo, not a copy, so the flag can still be set after it was
    // added.
    f.optional = true;
    return f;
  }
  // Working state: shown in dumps and copied by Instantiate, not meant for content.
  template <class V, class B>
  FieldInfo& Private(std::string name, V B::*member) {
    return Add(std::make_unique<MemberField<C, B, V>>(std::move(name), FieldAccess::PRIVATE, member));
  }
  // V cannot be deduced from lambdas, so callers name it, as in t.Property<float>("speed", getter,
  // setter).
  template <class V>
  FieldInfo& Property(std::string name, std::function<V(const C&)> get, std::function<void(C&, const V&)> set,
                      FieldAccess access = FieldAccess::PUBLIC) {
    return Add(std::make_unique<PropertyField<C, V>>(std::move(name), access, std::move(get), std::move(set)));
  }
  template <class V>
  FieldInfo& ReadOnly(std::string name, std::function<V(const C&)> get) {
    // The null setter becomes an empty std::function, which is what makes writable() false and
    // Load fail.
    return Add(std::make_unique<PropertyField<C, V>>(std::move(name), FieldAccess::PRIVATE, std::move(get), nullptr));
  }

  template <class B>
  TypeBuilder& Operation(std::string name, void (B::*op)()) {
    // The method pointer is captured by value, so the stored call does not depend on the builder,
    // which is gone once Add returns.
    info_.operations.push_back({std::move(name), false, [op](Component& c, int) { (static_cast<C&>(c).*op)(); }});
    return *this;
  }
  template <class B>
  TypeBuilder& Operation(std::string name, void (B::*op)(int)) {
    info_.operations.push_back({std::move(name), true, [op](Component& c, int v) { (static_cast<C&>(c).*op)(v); }});
    return *this;
  }
  // For methods that return something; the result is dropped. A void method matches this overload
  // too, but the void one is more specialised and wins.
  template <class R, class B>
  TypeBuilder& Operation(std::string name, R (B::*op)()) {
    info_.operations.push_back({std::move(name), false, [op](Component& c, int) { (void)(static_cast<C&>(c).*op)(); }});
    return *this;
  }

 private:
  FieldInfo& Add(std::unique_ptr<FieldInfo> field) {
    info_.fields.push_back(std::move(field));
    return *info_.fields.back();
  }
  TypeInfo& info_;
};

// Every component class the content can name: its factory, fields and operations.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Adding the same type again is a no-op; another type under a name in use throws
  // std::logic_error.
  template <class C>
  void Add(std::string name) {
    // The factory needs C to be default-constructible and derived from Component.
    TypeInfo& info = NewType(std::move(name), typeid(C), [] { return std::make_unique<C>(); });
    TypeBuilder<C> builder(info);
    C::Describe(builder);
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  // Callers must handle null: Validator prints "?" in place of the type name then.
  const TypeInfo* Of(const Component& component) const;
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

  // The copy behind Instantiate, made inside the scene's current build.
  GameObject* CloneTree(Scene& scene, const GameObject& original) const;
  // Copies every field value of one component into a fresh one of the same type.
  std::unique_ptr<Component> CloneComponent(const Component& original) const;

 private:
  TypeInfo& NewType(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);
  GameObject& CloneNode(Scene& scene, const GameObject& original, Transform* parent, RemapTable& table,
                        std::vector<Component*>& made) const;

  // Owns the descriptions. The two maps below hold raw pointers to them, which stay valid when
  // this vector reallocates because each TypeInfo has its own allocation.
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace platform
