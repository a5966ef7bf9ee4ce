1. Why was Mara making the frost call that night?
   A. Otto Pelham had asked the weather service to let her try it once
   B. The weather service had just promoted her to chief of the station
  *C. Her chief was away at a weather service meeting until Thursday
   D. Mr. Nordahl had fallen ill and could not climb the ridge to the station
2. What does the long silence on the telephone most likely suggest about Otto Pelham?
  *A. He doubted that someone so young could be trusted with the call
   B. He was pleased that Mr. Nordahl would not be making the call tonight
   C. He could not hear her clearly over the wind on the ridge
   D. He was busy telling his crew to begin lighting the heaters
3. Why did the low dew point worry Mara?
   A. It meant that rain would fall before midnight and chill the valley
   B. It meant that the northwest wind would soon grow much stronger
   C. It showed that the thermometer on the valley floor was faulty
  *D. Dry air lets the ground lose its warmth fast on a clear night
4. What was the one sign that frost might not come?
   A. The northwest wind that had blown all day was dying down
  *B. A thin veil of high cloud was creeping in from the west
   C. The afternoon had been unusually clear, bright and warm
   D. The temperature at half past six was forty-one degrees
5. Which reasoning best explains Mara's decision to issue a warning?
  *A. A lost crop would cost the growers far more than a night's oil
   B. She was certain that the high cloud would never reach the valley
   C. She wanted to prove to Otto Pelham that she was as good as her chief
   D. The station had always issued warnings during the week of blossom
6. What actually happened during the night?
   A. A hard frost killed most of the blossoms down on the valley floor
   B. The cloud vanished, and the valley fell to twenty-five degrees
  *C. The cloud arrived about two, and the temperature held at thirty
   D. The heaters failed to light in the low rows beside the creek
7. What can the reader infer from Mr. Nordahl's remark that he would probably have called all clear?
   A. He thought Mara had wasted the growers' oil for nothing
   B. He planned to report her call to the weather service
   C. He believed that high cloud never reaches the valley
  *D. His usual call would have failed the one block that froze
8. Why did Mara probably make no attempt to explain herself to Otto Pelham?
   A. She agreed with him that the warning had been a costly mistake
  *B. She thought that explaining would only sound like excusing herself
   C. Mr. Nordahl had told her never to argue with the growers
   D. She was too tired after the long night to speak to anyone
9. What can the reader infer from the words "Creek Rows" chalked on the crate?
  *A. Pelham's heaters had saved the one low block the frost reached
   B. Pelham was returning apples that the frost had badly damaged
   C. Pelham wanted her to pay for the oil burned in the creek block
   D. Pelham had sold his oldest rows by the creek to another grower
10. Which statement best describes how the story ends?
   A. Mara writes down a rule to follow on the next night of high cloud
   B. Mr. Nordahl praises Mara in front of all the valley's growers
   C. Otto Pelham calls in September to apologize for his complaint
  *D. Mara receives a silent thank-you and sets an apple on the log
