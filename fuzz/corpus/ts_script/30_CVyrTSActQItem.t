CQelTSTrigger
{
    tid = "30";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActQItem
            {
                taid = "255";
                type = "0";
            }
        }
    }
}
