// A build whose account settings have the wrong form stops here, without showing the values.
#include "runtime/services/AccountSettings.h"
#include "runtime/services/detail/AccountForms.h"

namespace rt::account {

static_assert(isAnalyticsKey(kAnalyticsApiKey), "MOSSMEND_ANALYTICS_API_KEY: 20 of A-Z, 0-9");
static_assert(isUuid(kPushAppId), "MOSSMEND_PUSH_APP_ID: a UUID");
static_assert(isSenderNumber(kPushSenderNumber), "MOSSMEND_PUSH_SENDER_NUMBER: 12 digits");
static_assert(isAdvertAppId(kAdvertAndroidAppId), "MOSSMEND_ADVERT_ANDROID_APP_ID: 24 hex");
static_assert(isAdvertSignature(kAdvertAndroidSignature),
              "MOSSMEND_ADVERT_ANDROID_SIGNATURE: 40 hex");
static_assert(isAdvertAppId(kAdvertIosAppId), "MOSSMEND_ADVERT_IOS_APP_ID: 24 hex");
static_assert(isAdvertSignature(kAdvertIosSignature), "MOSSMEND_ADVERT_IOS_SIGNATURE: 40 hex");

}  // namespace rt::account
