CQelTSTrigger
{
    tid = "47";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActVURTimeBonus
            {
                bt = "0";
                taid = "255";
            }
        }
    }
}
