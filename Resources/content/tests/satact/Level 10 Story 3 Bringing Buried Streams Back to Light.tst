1. What is the main purpose of Passage 1?
  *A. To argue for uncovering buried city streams by describing their benefits
   B. To explain why nineteenth-century cities chose to bury their streams
   C. To criticize Seoul for spending too much money on one public project
   D. To compare several ways of reducing the flooding of crowded cities
2. According to Passage 1, why did cities originally bury their streams?
   A. The streams had dried up and no longer carried any useful water
   B. The streams were needed as protected sources of drinking water
   C. The streams cut neighborhoods apart and made bridges very costly to build
  *D. The streams spread disease, flooded streets and took up building land
3. According to Passage 1, what did studies find about the restored stream in Seoul?
   A. Its water was clean enough for children to drink and swim in
  *B. The air along it was several degrees cooler on summer days
   C. It carried far more storm water than the old buried culvert
   D. It drew few visitors until new shops opened along its banks
4. Why does the author of Passage 1 think open channels matter more as storms grow heavier?
   A. Open channels can be cleared of debris far more cheaply than buried pipes
   B. Open channels carry water away faster than any culvert can
  *C. Natural banks let floodwater spread out and soak into the ground
   D. Open channels can be covered again whenever a storm is coming
5. What does the word "obscure" most likely mean as it is used in Passage 2?
  *A. Keep from being noticed
   B. Give rise to
   C. Settle once and for all
   D. Make seem foolish
6. Why does the author of Passage 2 mention the water pumped into the stream in Seoul?
   A. To praise the engineers who kept the stream flowing all year
  *B. To question whether the stream is truly a natural ecosystem
   C. To show that the project failed to attract the visitors it hoped for
   D. To argue that the stream ought to be covered over once again
7. Which statement best describes the attitude of the author of Passage 2 toward daylighting?
   A. Opposed to it in every case, whatever its possible benefits
   B. Indifferent, since flooding is not a serious problem
   C. Enthusiastic, without any doubts about its results
  *D. Supportive, but cautious about its limits and its costs
8. According to the author of Passage 2, what is the real cause of urban flooding?
   A. Culverts that are far too narrow for the streams they must carry
   B. Debris that clogs the drains during the heaviest storms
  *C. Pavement and roofs that send all the rain off at once
   D. Streams that were straightened as the cities expanded
9. What concern about local residents does the author of Passage 2 raise?
   A. Residents may be injured while wading in the newly opened creeks
  *B. Rising rents may push out people who lived through the construction
   C. Residents may lose homes when land is bought for the channel
   D. Residents may object to the noise of years of road construction
10. On which point would both authors most likely agree?
  *A. Restored streams can make city neighborhoods more appealing
   B. The project in Seoul should never have been attempted at all
   C. Cities should stop building culverts of any kind right away
   D. Daylighting is the cheapest way to prevent urban flooding
