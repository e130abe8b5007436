CQelTSTrigger
{
    tid = "43";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActTelTrevik
            {
                taid = "255";
            }
        }
    }
}
